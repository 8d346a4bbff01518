#include "account/LoginObjectMap.h"

void LoginObjectMap::Init(const eng::pkgui::UIContainer* component) {
  if (!component) return;
  for (const auto& child : component->children())
    if (child && !child->name.empty()) objs[child->name] = eng::Ref<UIObject>(child.get());
}

LoginObjectMap::UIObject* LoginObjectMap::walk(std::initializer_list<std::string_view> names) const {
  if (names.size() == 0) return nullptr;
  auto it = names.begin();
  const auto found = objs.find(*it);
  if (found == objs.end()) return nullptr;
  UIObject* current = found->second.get();
  for (++it; it != names.end() && current; ++it) {
    const auto* container = dynamic_cast<const eng::pkgui::UIContainer*>(current);
    current = container ? container->GetChild(*it) : nullptr;
  }
  return current;
}
