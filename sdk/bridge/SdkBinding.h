#pragma once
// Connects the SDK layer to the framework below it, which cannot name the SDK itself: the SDK log
// becomes the sink of the framework's log helpers, and the player object's start-up and time
// source call the SDK. The app shell calls it before the player object starts.
class SdkBinding {
 public:
  // Idempotent; every engine reset undoes it, so call it again in each new engine.
  static void Install();
};
