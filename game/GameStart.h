#pragma once
// What every run of the game does around its first scene, whichever scene that is.
#include <string>

namespace eng {
class Engine;
}

class GameStart {
 public:
  static constexpr const char* kGameConfig = "config/game_config.json";
  static constexpr const char* kSdkSettings = "config/sdk_bridge.json";

  // Both build-settings files read whole; false with `error` naming the file and the fault.
  // Without them the game would talk to an empty host with product id 0.
  static bool checkSettings(std::string& error);
  // After the first scene is built: when it brought no start-up component (a run that starts at
  // the game scene), one is made with the build settings, so the player object, the game clock
  // and the timers start as they do through the launcher scene.
  static void ensureStarted(eng::Engine& engine);
};
