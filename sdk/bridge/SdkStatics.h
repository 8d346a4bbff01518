#pragma once
// The SDK layer's process-wide state (bridge, test flags, A/B lists, settings) goes back to its
// start values whenever the engine resets, so tests never see each other's bridge.
class SdkStatics {
 public:
  // Registers the reset with the engine the first time any SDK state is touched.
  static void EnsureResetHook();
  static void ResetAll();
};
