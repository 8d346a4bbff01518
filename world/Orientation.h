#pragma once
// How the phone is held: PhoneOrientation turns the accelerometer into one of four upright
// directions once a reading has held for a second; OrientationManager announces a change and
// rolls the scene's cameras so the picture stays upright. Four debug buttons force a direction.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// 0 upright portrait (gravity along -y), 1 gravity along -x, 2 upside down (+y), 3 along +x,
// 4 none of these (lying flat).
class PhoneOrientation : public eng::Component {
 public:
  static inline int curOrientation = 0;
  std::array<eng::Vec3, 4> orient{eng::Vec3{0, -1, 0}, eng::Vec3{-1, 0, 0}, eng::Vec3{0, 1, 0}, eng::Vec3{1, 0, 0}};
  static constexpr float time = 1;  // seconds a reading must hold
  int chergingOrient = 0;
  float buf = 0;

  int curDir() const;
  void awake() override;
  // Phones only: a desktop's reading never changes after creation.
  void update() override;

  static void resetStatics() { curOrientation = 0; }
};

class OrientationManager : public eng::Component {
 public:
  static inline OrientationManager* Instance = nullptr;
  std::vector<eng::Ref<eng::GameObject>> cameras;
  int so = 0;
  bool isPortrait = true;
  float vc = 0;
  bool changing = false;  // kept for scene data; no step uses it
  eng::Event<int, bool> OnOrientationChenge;

  bool checkOrientation();
  void TriggerOnOrientationChange() { OnOrientationChenge.raise(so, isPortrait); }
  void onOrientationChange(int /*orientation*/, bool /*isPortrait*/) {}

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  int window_ = -1;
  int ownHandler_ = 0;
};
