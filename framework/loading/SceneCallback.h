#pragma once
// What a caller of SceneHelper::LoadSceneAsync is told, and how it holds back or releases the
// switch to the loaded scene (the operation's allowSceneActivation).
#include <string>

#include "engine/core/Engine.h"

class SceneCallback {
 public:
  virtual ~SceneCallback() = default;
  virtual void OnSceneLoadFailed(const std::string& log) = 0;
  // True: the activation stays as the engine set it; false: it is held back.
  virtual bool OnSceneLoadStart(eng::AsyncOperation& operation) = 0;
  // True: the callback releases the switch itself; false: the helper allows it now.
  virtual bool OnSceneLoadEnd(eng::AsyncOperation& operation) = 0;
};
