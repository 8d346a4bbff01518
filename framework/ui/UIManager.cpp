#include "framework/ui/UIManager.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "framework/ui/CommonTips.h"

namespace {

// The pages InitUI built and the template each came from, so that Clone can find the data of any
// object on them.
struct PageRecord {
  eng::Ref<eng::GameObject> page;
  std::string templatePath;
};
std::vector<PageRecord>& pageRecords() {
  static std::vector<PageRecord> records;
  return records;
}

const bool g_resetHook = [] {
  eng::Engine::addResetHook([] { pageRecords().clear(); });
  return true;
}();

const char* layerName(UILayer layer) {
  switch (layer) {
    case UILayer::Mask: return "Mask";
    case UILayer::Dialog: return "Dialog";
    case UILayer::Tips: return "Tips";
  }
  return "?";
}

// The last step of a template path ("Prefab/Tips" -> "Tips").
std::string templateName(const eng::Template& tmpl) {
  const std::string& path = tmpl.path();
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The children a node builds, with the name each child gets: a template instance builds its
// template's children, then its own.
struct ChildNode {
  const nlohmann::json* node;
  std::string name;
};
bool childNodes(const nlohmann::json& node, std::vector<ChildNode>& out, int depth = 0) {
  if (depth > 16) return false;  // templates nested this deep can only be a cycle
  if (node.contains("template")) {
    if (!node["template"].is_string()) return false;
    std::string error;
    const eng::Template* inner = eng::Resources::loadTemplate(node["template"].get<std::string>(), error);
    if (!inner) return false;
    if (!childNodes(inner->node(), out, depth + 1)) return false;
  }
  if (auto it = node.find("children"); it != node.end() && it->is_array()) {
    for (const auto& child : *it) {
      std::string name;
      if (auto n = child.find("name"); n != child.end() && n->is_string()) {
        name = n->get<std::string>();
      } else if (auto t = child.find("template"); t != child.end() && t->is_string()) {
        std::string error;
        if (const eng::Template* inner = eng::Resources::loadTemplate(t->get<std::string>(), error))
          name = inner->node().value("name", "");
      }
      out.push_back({&child, std::move(name)});
    }
  }
  return true;
}

}  // namespace

UIManager* UIManager::instance() {
  if (UIManager* live = _instance.get(); live && !live->destroyRequested()) return live;
  UIManager* found = eng::FindObjectOfType<UIManager>();
  if (found) {
    _instance = found;
    eng::DontDestroyOnLoad(found->gameObject());
  }
  return found;
}

void UIManager::awake() {
  if (UIManager* live = _instance.get(); live && !live->destroyRequested()) return;
  _instance = this;
  eng::DontDestroyOnLoad(gameObject());
}

void UIManager::start() {
  if (_instance.get() != this) return;
  eng::SettingsStore& store = eng::Prefs::store();
  if (!store.canSave()) ShowTips(kCannotSaveText);
  _cannotSaveId = store.onCannotSave.add([self = eng::Ref<UIManager>(this)] {
    if (UIManager* m = self.get()) m->ShowTips(kCannotSaveText);
  });
  _watchedStore = &store;
}

void UIManager::onDestroy() {
  // Only the store still in use is known to be alive; a replaced one may be gone already.
  if (_watchedStore && _watchedStore == &eng::Prefs::store()) _watchedStore->onCannotSave.remove(_cannotSaveId);
  _watchedStore = nullptr;
}

eng::GameObject* UIManager::layer(UILayer layer) const {
  switch (layer) {
    case UILayer::Mask: return MaskLayer.get();
    case UILayer::Dialog: return DialogLayer.get();
    case UILayer::Tips: return TipsLayer.get();
  }
  return nullptr;
}

eng::GameObject* UIManager::InitUI(const eng::Template& tmpl, UILayer which) {
  eng::GameObject* parent = layer(which);
  if (!parent) {
    eng::Log::error(std::string("UIManager: the ") + layerName(which) + " layer is not set; " + tmpl.path() +
                    " is not shown");
    return nullptr;
  }
  eng::GameObject* page = eng::Instantiate(tmpl, parent);
  if (!page) return nullptr;
  page->name = templateName(tmpl);
  eng::Transform& t = page->transform;
  t.localScale = {1, 1, 1};
  t.localPosition = {0, 0, 0};
  t.rect.setOffsetMin({0, 0});
  t.rect.setOffsetMax({0, 0});

  auto& records = pageRecords();
  std::erase_if(records, [](const PageRecord& r) { return !r.page; });
  records.push_back({page, tmpl.path()});
  return page;
}

void UIManager::DestroyUI(eng::GameObject* obj) {
  if (obj) eng::Destroy(obj);
}

eng::GameObject* UIManager::Clone(eng::GameObject* obj, eng::GameObject* root) {
  if (!obj) return nullptr;
  // The page the object belongs to, and the names leading from the page down to it.
  const PageRecord* record = nullptr;
  std::vector<std::string> steps;
  for (eng::GameObject* g = obj; g && !record; g = g->parent()) {
    for (const auto& r : pageRecords())
      if (r.page == g) record = &r;
    if (!record) steps.insert(steps.begin(), g->name);
  }
  if (!record) {
    eng::Log::error("UIManager: cannot copy " + obj->path() + ": it is not part of a page");
    return nullptr;
  }
  std::string error;
  const eng::Template* tmpl = eng::Resources::loadTemplate(record->templatePath, error);
  if (!tmpl) {
    eng::Log::error("UIManager: cannot copy " + obj->path() + ": " + error);
    return nullptr;
  }
  const nlohmann::json* node = &tmpl->node();
  std::string subPath;
  for (const std::string& step : steps) {
    std::vector<ChildNode> children;
    const nlohmann::json* next = nullptr;
    if (childNodes(*node, children))
      for (const auto& c : children)
        if (c.name == step) {
          next = c.node;
          break;
        }
    if (!next) {
      eng::Log::error("UIManager: cannot copy " + obj->path() + ": " + record->templatePath +
                      " does not describe it");
      return nullptr;
    }
    node = next;
    subPath += "/" + step;
  }

  const eng::Template part(record->templatePath + subPath, tmpl->file(), *node);
  eng::GameObject* copy = eng::Instantiate(part, root);
  if (!copy) return nullptr;
  if (root) {
    copy->transform.localScale = obj->transform.localScale;
    copy->transform.localPosition = obj->transform.localPosition;
    copy->transform.localEulerAngles = obj->transform.localEulerAngles;
  }
  return copy;
}

void UIManager::ShowTips(std::string_view msg) {
  if (UIManager* ui = instance()) {
    ui->showTipsHere(msg);
    return;
  }
  eng::Log::warning("UIManager: no UI root to show the tip \"" + std::string(msg) + "\"");
}

void UIManager::showTipsHere(std::string_view msg) {
  std::string error;
  const eng::Template* tmpl = eng::Resources::loadTemplate("Prefab/Tips", error);
  if (!tmpl) {
    eng::Log::error("tips prefab doesn't exist");
    if (!error.starts_with("missing")) eng::Log::warning(error);  // present but unreadable: say why
    return;
  }
  eng::GameObject* page = InitUI(*tmpl, UILayer::Tips);
  if (!page) return;
  if (CommonTips* tips = page->getComponent<CommonTips>())
    tips->ShowTips(msg);
  else
    eng::Log::error("UIManager: the tips page has no CommonTips; the toast stays as it is");
}
