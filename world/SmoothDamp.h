#pragma once
// Critically damped smoothing toward a target (the usual game-engine "smooth damp"): the value
// eases in without overshooting, and the caller's velocity carries the motion between frames.
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

struct SmoothDamp {
  static constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

  // One step of `dt` seconds from `current` toward `target`, arriving in about `smoothTime`
  // seconds, never faster than `maxSpeed` units per second. A step of no time changes nothing.
  static float toward(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float dt) {
    if (!(dt > 0)) return current;
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = decayOf(omega * dt);
    const float maxChange = maxSpeed * smoothTime;
    float change = current - target;
    if (change > maxChange) change = maxChange;
    if (change < -maxChange) change = -maxChange;
    const float limitedTarget = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = limitedTarget + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // would pass the target: stop on it
      out = target;
      velocity = 0;
    }
    return out;
  }

  // The same for a 2D point; the speed limit bounds the length of the motion.
  static eng::Vec2 toward(eng::Vec2 current, eng::Vec2 target, eng::Vec2& velocity, float smoothTime,
                          float maxSpeed, float dt) {
    if (!(dt > 0)) return current;
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = decayOf(omega * dt);
    const float maxChange = maxSpeed * smoothTime;
    eng::Vec2 change = current - target;
    const float len = std::sqrt(change.x * change.x + change.y * change.y);
    if (len > maxChange && len > 0) change = change * (maxChange / len);
    const eng::Vec2 limitedTarget = current - change;
    const eng::Vec2 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    eng::Vec2 out = limitedTarget + (change + temp) * decay;
    const eng::Vec2 toTarget = target - current;
    const eng::Vec2 past = out - target;
    if (toTarget.x * past.x + toTarget.y * past.y > 0) {  // would pass the target: stop on it
      out = target;
      velocity = {};
    }
    return out;
  }

 private:
  // exp(-x) to within a fraction of a percent over the range a frame uses, without calling exp.
  static float decayOf(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }
};
