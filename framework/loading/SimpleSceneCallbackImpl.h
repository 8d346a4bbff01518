#pragma once
// A scene callback that forwards the start and end of a load to two optional callbacks; each
// answers whether its callback is set.
#include <functional>

#include "framework/loading/SceneCallback.h"

class SimpleSceneCallbackImpl : public SceneCallback {
 public:
  std::function<void(eng::AsyncOperation&)> sceneLoadStart;
  std::function<void(eng::AsyncOperation&)> sceneLoadEnd;

  void OnSceneLoadFailed(const std::string& log) override;
  bool OnSceneLoadStart(eng::AsyncOperation& operation) override;
  bool OnSceneLoadEnd(eng::AsyncOperation& operation) override;
};
