#pragma once
// Fitting the 576 x 1024 portrait design to the real screen. ScreenAdjusterManager measures the
// canvas once when the game scene creates it and publishes ratios and offsets; the adjusters on UI
// elements, world objects, the camera and the canvas scaler apply them on their first frame.
// Wider than 3:4 is laid out as 3:4 with side covers; taller than 6:11 gets extra height.
// A desktop window can change shape while the scene runs: the manager then fits again and the
// adjusters that stay re-apply the new values to what the scene gave them.
#include <vector>

#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class CanvasScaler;
class GameObject;
}  // namespace eng

class ScreenAdjusterManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> canvas;
  std::vector<eng::Ref<eng::GameObject>> hiders;  // side covers, shown wider than 3:4
  float baseRatio = 0.5625f;
  float minRatio = 0.54545456f;
  float maxRatio = 0.75f;

  static inline ScreenAdjusterManager* Instance = nullptr;
  static inline eng::Rect cRect{};
  static constexpr float baseWidthUI = 576;
  static constexpr float baseHeightUI = 1024;
  static constexpr float baseWidth2D = 11.25f;
  static inline float dRatio = 1;
  static inline float cwUI = 0, dwUI = 0, cw2D = 0, dw2D = 0;
  static inline float dYRatio = 1;
  static inline float chUI = 0, dhUI = 0;
  static inline float dsYRatio = 1;
  static inline float cshUI = 0, dshUI = 0;

  eng::Event<> OnFit;  // after a fit for a canvas of a new shape (a resized window)

  // Measures the canvas and publishes the values (before any adjuster's first frame).
  void awake() override;
  // Fits again, and tells OnFit, when the canvas changed shape since the last fit.
  void update() override;
  void onDestroy() override;
  // The fitting for a canvas of this aspect; safeShare: the safe area's share of the screen height.
  void fit(float aspect, float safeShare);

  // A world point as an anchored position on the canvas, seen by the main camera or by `cam`.
  static eng::Vec2 toUIPosition(eng::Vec3 world);
  static eng::Vec2 toUIPosition(const eng::Camera& cam, eng::Vec3 world);

  static void resetStatics();

 private:
  float measuredAspect() const;
  float fittedAspect_ = 0;
};

// An adjuster that stays: applies the fit on its first frame and again after every new fit.
class RefittingAdjuster : public eng::Component {
 public:
  void start() override;
  void onDestroy() override;

 protected:
  // Remembers what the scene gave (called once, on the first frame).
  virtual void keepBase() = 0;
  // Sets the adjusted values from the kept ones and the current fit.
  virtual void apply() = 0;

 private:
  eng::Ref<ScreenAdjusterManager> manager_;
  int fitHandler_ = 0;
};

// UI element anchored left or right: its anchored x moves by dirFactor times the extra half width.
class ScreenAdjuster2D : public eng::Component {
 public:
  float dirFactor = 0;
  void start() override;
};

// World object: its x moves by dirFactor times the extra half world width.
class ScreenAdjusterSpace : public eng::Component {
 public:
  float dirFactor = 0;
  void start() override;
};

// UI element anchored top or bottom: its anchored y moves by dirFactor times the extra half
// height within the safe area.
class ScreenAdjusterSHui : public eng::Component {
 public:
  float dirFactor = 0;
  void start() override;
};

// The orthographic camera's size times the height factor.
class ScreenAdjusterCamera : public RefittingAdjuster {
 public:
  eng::Ref<eng::Camera> cam;

 protected:
  void keepBase() override;
  void apply() override;

 private:
  float baseSize_ = 0;
};

// The canvas scaler's reference height times the height factor (its width kept).
class ScreenAdjusterCanvas : public RefittingAdjuster {
 public:
  eng::Ref<eng::CanvasScaler> canvasScaler;

 protected:
  void keepBase() override;
  void apply() override;

 private:
  float baseHeight_ = 0;
};

// Anchored x of every `pos` and the width of every `widths` and `widths2` times the width factor.
class PanelXAdjuster : public RefittingAdjuster {
 public:
  std::vector<eng::Ref<eng::GameObject>> pos, widths, widths2;

 protected:
  void keepBase() override;
  void apply() override;

 private:
  std::vector<float> basePos_, baseWidths_;
};

// The comic scene's own tall-screen fitting.
class ComicAdjuster : public eng::Component {
 public:
  eng::Ref<eng::CanvasScaler> canvasScaler;
  float minRatio = 0.54545456f;
  void start() override;
};
