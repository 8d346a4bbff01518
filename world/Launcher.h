#pragma once
// The first scene's one job: send a new player to the intro comic, and everyone who has seen it
// and accepted the privacy notice straight into the game.
#include <string>

#include "engine/core/Component.h"

class Launcher : public eng::Component {
 public:
  std::string key = "isComicWasDisplay";
  static constexpr const char* pKey = "isPrivacyPolicyAccepted";

  // Decides once, when the scene creates it; the load takes effect at the end of the frame.
  void awake() override;

 private:
  // Loads a scene of the build index; a scene this build does not ship is logged and skipped.
  static bool loadIfShipped(const std::string& scene);
};
