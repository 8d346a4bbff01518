/*
 * Ties the SDK's statics to the engine's reset: the first caller registers ResetAll, which then
 * clears the SDK classes one after another.
 */
#include "sdk/bridge/SdkStatics.h"

#include "engine/core/Engine.h"
#include "sdk/bridge/AndroidCall.h"
#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/FixedAndroidProxy.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkAb.h"
#include "sdk/bridge/SdkSettings.h"
#include "sdk/bridge/SdkTest.h"

void SdkStatics::EnsureResetHook() {
  static bool registered = false;
  if (registered) return;
  // ResetAll leaves this flag set, so the hook is added once per process.
  registered = true;
  eng::Engine::addResetHook(&SdkStatics::ResetAll);
}

void SdkStatics::ResetAll() {
  Mgr::SetBridgeForTests(nullptr);
  SdkTest::ResetForTests();
  SdkAb::ResetForTests();
  SdkSettings::ResetForTests();
  FixedAndroidProxy::ResetTestJson();
  AndroidCall::ResetForTests();
  AndroidClass::Clear();
}
