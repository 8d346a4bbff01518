#pragma once
// Connects the SDK layer to the framework below it, which cannot name the SDK itself: the SDK log
// becomes the sink of the framework's log helpers, the player object's start-up and time source
// call the SDK, and the SDK answers with the build settings of the first start-up component.
// The game's set-up calls it before any scene starts.
class SdkBinding {
 public:
  // Idempotent; every engine reset undoes it, so call it again in each new engine.
  static void Install();
};
