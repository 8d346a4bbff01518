#include "framework/shell/UserLoginObj.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/data/Resources.h"
#include "engine/net/HttpClient.h"

#include <filesystem>
#include "framework/core/SPlayer.h"
#include "framework/shell/GuideView.h"
#include "framework/ui/SDialogManager.h"
#include "framework/util/Util.h"

void UserLoginObj::awake() {
  if (!s_instance) {
    s_instance = this;
    eng::DontDestroyOnLoad(gameObject());
    Util::GameName = gameConfig.GameName;  // prefix of the shop cache and rating-mark keys
    // A back-end of this machine signs with its own CA.
    if (!gameConfig.caFile.empty()) {
      // As given (a command-line path from the working folder), else beside the build settings.
      std::filesystem::path ca = gameConfig.caFile;
      if (!std::filesystem::exists(ca)) ca = eng::Resources::configPath(ca);
      if (std::filesystem::exists(ca)) eng::HttpClient::setCaFile(ca.string());
      else eng::Log::error("UserLoginObj: the CA file " + gameConfig.caFile + " does not exist; its back-end is not trusted");
    }
  }
  SPlayer::instance()->CheckInit();
  ConfigCheck();
}

void UserLoginObj::start() {
  if (isLoginAfterGameInit) {
    // Raised only by SPlayer::OnGameInitFinish, which nothing calls: no silent login then.
    SPlayer::listener().OnGameInitFinish(this, [ref = eng::Ref<UserLoginObj>(this)] {
      if (UserLoginObj* self = ref.get()) self->QuiteLoginLastUser();
    });
    return;
  }
  QuiteLoginLastUser();
}

void UserLoginObj::onDestroy() { SPlayer::RemoveAllListener(this); }

void UserLoginObj::ConfigCheck() {
  configCheckStarted();
  // SManager<WebPayManager>::instance() will request GetShopConfigData(), then
  // GetGuideOpenData(LevelGuideOpen) and GetGuideOpenData(GameDurationOpen) here.
}

void UserLoginObj::QuiteLoginLastUser() {
  silentLoginRequested([self = eng::Ref<UserLoginObj>(this)](bool isSuccess) {
    if (UserLoginObj* obj = self.get()) obj->OnLoginCallback(isSuccess);
  });
}

void UserLoginObj::OnLoginCallback(bool isSuccess) {
  if (!isSuccess && eng::Platform::current() == eng::Platform::IPhone) accountDialogRequested();
}

void UserLoginObj::OpenGameDurationGuideConTime() {
  const auto& record = Util::GameDurationGuideConfigData;
  if (Util::GameDurationOpen && record && record->IntervalDuration > 9) startRoutine(CountdownAndCall(record->IntervalDuration));
}

eng::Routine UserLoginObj::CountdownAndCall(int time) {
  while (time > 0) {
    co_await eng::seconds(1);
    --time;
  }
  OpenGuide(GameDurationOpen, false);
}

void UserLoginObj::OpenGuide(int key, bool FirstLevelOpen) {
  _curGuideConfigKey = key;
  // The jump marks are set once the player went to the store from a prompt of that kind.
  const bool levelJumped = !Util::GetLevelJumpToClose();
  const bool durationJumped = !Util::GetGameDurationJumpToClose();
  if (key == GameDurationOpen) {
    const auto& record = Util::GameDurationGuideConfigData;
    if (!record) return;
    if (durationJumped && record->JumpToClose == 2) return;
    if (levelJumped && (record->JumpToClose == 1 || record->JumpToClose == 2)) return;
    if (record->num != -1 && _guideIntervalGameDurationGuide >= record->num) return;
    ++_guideIntervalGameDurationGuide;
    OpenGameDurationGuideConTime();
    Util::UpdateGameDurationFirstGuide();
    startRoutine(OpemGuide(2));
    return;
  }
  ++_guideIntervalLevel;
  const auto& record = Util::LevelGuideConfigData;
  if (!Util::LevelGuideOpen || !record) return;
  if (FirstLevelOpen && record->FirstLevelOpen != 1) return;
  if (_guideIntervalLevel < record->IntervalLevel) return;
  if (record->num != -1 && _openLevelGuideNum >= record->num) return;
  if (levelJumped && record->JumpToClose == 2) return;
  // As on the play-time path: a player who went to the store from a play-time prompt is not asked.
  if (durationJumped && (record->JumpToClose == 1 || record->JumpToClose == 2)) return;
  Util::UpdateLevelFirstGuide();
  _guideIntervalLevel = 0;
  ++_openLevelGuideNum;
  startRoutine(OpemGuide(2));
}

eng::Routine UserLoginObj::OpemGuide(int time) {
  for (int i = 0; i < time; ++i) co_await eng::seconds(1);
  SDialogManager::instance().OpenDialog<GuideView>();
}
