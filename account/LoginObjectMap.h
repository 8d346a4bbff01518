#pragma once
// The direct children of a packaged-UI component by name, and paths of names into them.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/pkgui/UIContainer.h"

class LoginObjectMap {
 public:
  using UIObject = eng::pkgui::UIObject;

  LoginObjectMap() = default;
  explicit LoginObjectMap(const eng::pkgui::UIContainer* component) { Init(component); }

  // Every direct child with a name; a later child of the same name wins.
  void Init(const eng::pkgui::UIContainer* component);
  bool HasObj(std::string_view name) const { return objs.find(name) != objs.end(); }
  // The child named by the first name, then inside it the child of each further name; null when
  // no name is given or a step finds nothing.
  template <class... Names> UIObject* Get(const Names&... names) const {
    return walk({std::string_view(names)...});
  }
  // The same object through `result` when it is a T (else null). True when one was handed back.
  template <class T, class... Names> bool GetObj(T*& result, const Names&... names) const {
    result = dynamic_cast<T*>(Get(names...));
    return result != nullptr;
  }

  // Handles: a child disposed since reads as null.
  std::map<std::string, eng::Ref<UIObject>, std::less<>> objs;

 private:
  UIObject* walk(std::initializer_list<std::string_view> names) const;
};
