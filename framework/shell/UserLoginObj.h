#pragma once
// The start-up component: brings up the player object, asks the back-end for its configuration
// and logs the last account in again. The first one is the instance kept across scene loads and
// carries the build settings every subsystem reads.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/shell/GameConfig.h"

class UserLoginObj : public eng::Component {
 public:
  enum GuideConfigKey { LevelGuideOpen = 0, GameDurationOpen = 1, LevelGuideData = 2, GameDurationData = 3 };

  // Signals to the account layer, which stands above the shell (it subscribes once, when its
  // components are registered): the configuration check has started (the loading dialog opens);
  // the first frame asks for the silent login, whose handler calls back once with the outcome; a
  // failed silent login on iPhone asks for the account page.
  static inline eng::Event<> configCheckStarted;
  static inline eng::Event<std::function<void(bool)>> silentLoginRequested;
  static inline eng::Event<> accountDialogRequested;

  // The first start-up component created; nullptr before it (or once destroyed).
  static UserLoginObj* instance() { return s_instance.get(); }
  static UserLoginObj* Instance() { return instance(); }

  GameConfig gameConfig;              // scene field: loaded from the named config file
  bool isLoginAfterGameInit = false;  // scene field: wait for the game-init event to log in
  int _guideIntervalLevel = 0;
  int _openLevelGuideNum = 0;
  int _guideIntervalGameDurationGuide = 0;
  int _curGuideConfigKey = LevelGuideOpen;

  // Becomes the instance if there is none, then (every one) starts the player object and the
  // configuration requests.
  void awake() override;
  // First frame: the silent login, at once or after the game-init event.
  void start() override;
  void onDestroy() override;

  // Opens the network-loading dialog and requests the shop configuration and the guide flags.
  void ConfigCheck();
  // The silent login finished.
  void OnLoginCallback(bool isSuccess);

  // The rating prompt's pacing. Starts the play-time countdown when the back-end switched the
  // play-time prompt on with an interval above 9 seconds.
  void OpenGameDurationGuideConTime();
  // Decides whether a prompt of kind `key` (LevelGuideOpen or GameDurationOpen) opens, counts it
  // and opens the rating dialog two seconds later.
  void OpenGuide(int key, bool FirstLevelOpen);

 private:
  void QuiteLoginLastUser();
  eng::Routine CountdownAndCall(int time);
  eng::Routine OpemGuide(int time);
  static inline eng::Ref<UserLoginObj> s_instance;
};
