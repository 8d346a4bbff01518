#pragma once
// Touches, mouse and keys of the current frame. The mouse is one touch (finger 0); positions are
// screen pixels from the lower-left corner. Events (from SDL or injected by scripts and tests)
// queue up and are taken once a frame by beginFrame(); a frame takes at most one press or release
// of each button or key, so a press and release that arrive together are seen on two frames.
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace eng {

class Input {
 public:
  static int touchCount();
  // Touch i of this frame; a default touch (finger 0 at the origin) when there is none.
  static Touch getTouch(int index);
  static Vec3 mousePosition() { return {mouse_.x, mouse_.y, 0}; }
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);  // pressed this frame
  static bool getMouseButtonUp(int button);    // released this frame
  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  static bool anyKeyDown();
  // Mouse wheel movement this frame (y > 0: away from the user).
  static Vec2 mouseScrollDelta() { return scroll_; }
  // Text typed this frame (UTF-8), for text fields.
  static const std::string& inputString() { return text_; }
  // The accelerometer stand-in (in g): a device lying level, face up, unless a test tilts it.
  static Vec3 acceleration() { return acceleration_; }

  // --- scripts and tests ---
  // Press at (x, y) on the next frame, release on the one after.
  static void injectTap(float x, float y);
  static void injectPointerDown(float x, float y);
  // A move of the touch; injected moves are taken one a frame.
  static void injectPointerMove(float x, float y);
  static void injectPointerUp(float x, float y);
  // Key press on the next frame, release on the one after.
  static void injectKey(KeyCode key);
  static void injectText(std::string_view utf8);
  static void injectScroll(float dx, float dy);
  // The reading acceleration() gives from now on (until reset, which lays the device level).
  static void injectAcceleration(Vec3 g) { acceleration_ = g; }
  // No queued events left (an injected tap has been fully delivered).
  static bool idle() { return queue_.empty(); }

  // --- engine only ---
  // Feeds one SDL event (mouse, key, text); others are ignored.
  static void handleSdlEvent(const SDL_Event& e);
  static void beginFrame();
  static void reset();

 private:
  enum class Kind { Move, Down, Up, KeyDown, KeyUp, Text, Scroll };
  struct Pending {
    Kind kind;
    Vec2 pos{};
    int button = 0;
    KeyCode key = KeyCode::None;
    std::string text;
    bool paced = false;  // an injected move: one a frame, as a finger moves over frames
  };
  static constexpr int kButtons = 3;
  static constexpr int kKeys = static_cast<int>(KeyCode::Count);

  static inline std::deque<Pending> queue_;
  static inline Vec2 mouse_{};
  static inline Vec3 acceleration_{0, 0, -1};
  static inline Vec2 framePrevMouse_{};
  static inline bool held_[kButtons] = {};
  static inline bool down_[kButtons] = {};
  static inline bool up_[kButtons] = {};
  static inline bool keyHeld_[kKeys] = {};
  static inline bool keyDown_[kKeys] = {};
  static inline bool keyUp_[kKeys] = {};
  static inline std::string text_;
  static inline Vec2 scroll_{};
};

}  // namespace eng
