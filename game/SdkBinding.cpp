/*
 * Hands the framework and the SDK layer callbacks into each other: Install sets a log sink, three
 * player hooks and a config source. The lambdas capture nothing, so they hold no object that could
 * die before them.
 */
#include "game/SdkBinding.h"

#include "framework/core/SPlayer.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/util/Util.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkAb.h"
#include "sdk/bridge/SdkLog.h"
#include "sdk/bridge/SdkSettings.h"
#include "sdk/bridge/SdkStatics.h"

void SdkBinding::Install() {
  SdkStatics::EnsureResetHook();
  Util::SetLogSink([](eng::LogLevel level, std::string_view text) {
    switch (level) {
      case eng::LogLevel::Warning: SdkLog::LogWarning(text); break;
      // Exceptions share the error channel; a level not named here goes out as a plain log line.
      case eng::LogLevel::Error:
      case eng::LogLevel::Exception: SdkLog::LogError(text); break;
      default: SdkLog::Log(text); break;
    }
  });
  SPlayer::Hooks& hooks = SPlayer::hooks();
  hooks.sdkGameInit = [] { Sdk::OnGameInit(); };
  hooks.hadInitNtpTime = [] { return SdkAb::HadInitNtpTime(); };
  hooks.currentNtpTime = [] { return SdkAb::GetCurrentNtpTime(); };
  // The SDK answers with the build settings of the start-up instance (defaults before there is one).
  SdkSettings::SetAppConfigSource([] {
    // Filled anew at each call, so a start-up instance that appears after Install is still picked
    // up.
    SdkAppConfig app;
    if (UserLoginObj* first = UserLoginObj::instance()) {
      const GameConfig& c = first->gameConfig;
      app.ProductId = c.ProductId();
      app.GameName = c.GameName;
      app.privacyUrl = c.privacyUrl;
      app.termUrl = c.termUrl;
      app.H5TssUrl = c.H5TssUrl();
    }
    return app;
  });
}
