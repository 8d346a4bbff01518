#pragma once
// Loads a named scene asynchronously, one load at a time; a SceneCallback may hold back or release
// the switch to the new scene. Without a callback the scene switches once loading passes 0.8.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "framework/loading/SceneCallback.h"

class SceneHelper : public eng::Component {
 public:
  static constexpr const char* TAG = "SceneHelper";
  static inline bool isSceneLoading = false;

  // The helper; made on first use on a persistent object "[SceneHelper]".
  static SceneHelper* instance();
  // True when a load was started; `from` names the caller for the log.
  static bool LoadSceneAsync(std::string_view sceneName, std::string_view from,
                             std::shared_ptr<SceneCallback> callback = nullptr);

  void awake() override;
  void onDestroy() override;
  static void Reset();

 private:
  static eng::Routine load(std::string sceneName, std::shared_ptr<SceneCallback> callback);
  static inline SceneHelper* _ins = nullptr;
};
