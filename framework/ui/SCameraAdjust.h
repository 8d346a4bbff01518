#pragma once
// Widens a camera's field of view on screens taller than 16:9 (portrait) by the factor the screen
// needs, capped at _maxScale, and announces the factor on its listener (event 0).
#include <functional>

#include "engine/core/Component.h"
#include "framework/core/SEventDispatch.h"

class SCameraAdjust : public eng::Component {
 public:
  class Listener : public SEventDispatch<int> {
   public:
    bool isFinishScale = false;
    // Calls back at once when the factor is already applied, and registers for event 0 in any case.
    void OnFieldOfViewUpdate(const void* objKey, std::function<void()> callback);
  };

  static SCameraAdjust* instance() { return _sInstance; }
  float fixScale() const { return _fixScale; }
  Listener listener;
  float _maxScale = 1.5f;
  float _rawFieldOfView = 0;

  void awake() override;
  void start() override;
  void onDestroy() override;
  static void Reset() { _sInstance = nullptr; }

 private:
  static inline SCameraAdjust* _sInstance = nullptr;
  float _fixScale = 1;
};
