#pragma once
// Base of the app's persistent singleton components: the first read of `instance()` creates a
// scene object named after T that survives scene loads and carries the component T.
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "framework/util/DemangledName.h"

template <class T>
class SManager : public eng::Component {
 public:
  // The one T. A destroyed one counts as absent: the next read makes a fresh object. A T that a
  // scene creates by itself is not registered here.
  static T* instance() {
    if (T* live = _instance.get(); live && !live->destroyRequested()) return live;
    eng::GameObject* obj = eng::CreateObject(ShortTypeName());
    eng::DontDestroyOnLoad(obj);
    T* created = obj->addComponent<T>();
    _instance = created;
    return created;
  }

  // T's name without namespace ("SPlayer", "WebPayManager").
  static std::string ShortTypeName() {
    std::string name = DemangledName(typeid(T));
    if (auto pos = name.rfind("::"); pos != std::string::npos) name.erase(0, pos + 2);
    return name;
  }

 protected:
  static inline eng::Ref<T> _instance;
};
