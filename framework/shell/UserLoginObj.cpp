#include "framework/shell/UserLoginObj.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/data/Resources.h"
#include "engine/net/HttpClient.h"

#include <filesystem>
#include "framework/core/SPlayer.h"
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
