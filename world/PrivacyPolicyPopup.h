#pragma once
// Records that the player accepted the privacy notice and leaves for the game. The scene keeps it
// on an inactive object that only the accept button brings to life, so merely showing the notice
// records nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class PrivacyPolicyPopup : public eng::Component {
 public:
  static constexpr const char* kKey = "isPrivacyPolicyAccepted";
  eng::Ref<eng::GameObject> panel;  // the notice's page

  void onEnable() override;
  // The accept button: brings this component to life, which records and leaves.
  void onAccept();
  void onExit();
  void onReadMore() {}

 private:
  void accept();
  bool done_ = false;
};
