/*
 * Collects pointer, key, wheel and text events in a queue and turns them into the state that game
 * code polls during a frame. SDL events and the inject methods only append to queue_; beginFrame
 * applies them in order and stops at an event that would hide an earlier one, leaving the rest for
 * later frames. It has to run once per frame before polling, since the down and up flags, text and
 * scroll last until its next call. Positions are stored with y pointing up.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/input/Screen.h"

namespace eng {

namespace {

// Relies on letters, digits and F1 to F12 being consecutive in both SDL and KeyCode: SDLK_c is
// SDLK_a + 2 and becomes KeyCode::A + 2.
KeyCode fromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
}

// SDL numbers the middle button before the right one, while here right is 1 and middle is 2. Other
// buttons give -1, which handleSdlEvent drops.
int buttonFromSdl(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// None and Count name no key; the getters test this before using the value as an array index.
bool validKey(KeyCode k) { return k != KeyCode::None && k != KeyCode::Count; }

}  // namespace

// Ignores case: "back" gives Escape, "a" gives A, "alpha7" gives Alpha0 + 7. Null and unknown
// names give None.
KeyCode keyCodeFromName(const char* name) {
  struct Named {
    const char* name;
    KeyCode key;
  };
  static const Named named[] = {{"Escape", KeyCode::Escape},       {"Back", KeyCode::Escape},
                                {"Return", KeyCode::Return},       {"Enter", KeyCode::Return},
                                {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
                                {"Space", KeyCode::Space},         {"Delete", KeyCode::Delete},
                                {"LeftArrow", KeyCode::LeftArrow}, {"RightArrow", KeyCode::RightArrow},
                                {"UpArrow", KeyCode::UpArrow},     {"DownArrow", KeyCode::DownArrow}};
  if (!name) return KeyCode::None;
  for (const auto& n : named)
    if (strcasecmp(n.name, name) == 0) return n.key;
  std::string up(name);
  for (char& ch : up) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // From here `name` points into `up`, which therefore has to stay alive and unchanged.
  name = up.c_str();
  std::size_t len = std::strlen(name);
  if (len == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
  if (len == 6 && std::strncmp(name, "ALPHA", 5) == 0 && name[5] >= '0' && name[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
  if ((len == 2 || len == 3) && name[0] == 'F') {
    // atoi gives 0 when no digit follows, so the range test also rejects names such as "Fx". "F12"
    // gives 12 and so F1 + 11.
    int n = std::atoi(name + 1);
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return KeyCode::None;
}

// Counting up_ keeps the touch alive for the frame of its release, when held_ is already false;
// otherwise getTouch could not report Ended.
int Input::touchCount() { return (held_[0] || up_[0]) ? 1 : 0; }

Touch Input::getTouch(int index) {
  Touch t;
  if (index != 0 || touchCount() == 0) return t;
  t.position = mouse_;
  t.deltaPosition = mouse_ - framePrevMouse_;
  // Press and release are tested before movement, so a touch that starts or ends while moving
  // still reports that. Both flags are never set together, as beginFrame takes one change per
  // button and frame.
  if (down_[0])
    t.phase = TouchPhase::Began;
  else if (up_[0])
    t.phase = TouchPhase::Ended;
  else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0)
    t.phase = TouchPhase::Moved;
  else
    t.phase = TouchPhase::Stationary;
  return t;
}

bool Input::getMouseButton(int b) { return b >= 0 && b < kButtons && held_[b]; }
bool Input::getMouseButtonDown(int b) { return b >= 0 && b < kButtons && down_[b]; }
bool Input::getMouseButtonUp(int b) { return b >= 0 && b < kButtons && up_[b]; }
bool Input::getKey(KeyCode k) { return validKey(k) && keyHeld_[static_cast<int>(k)]; }
bool Input::getKeyDown(KeyCode k) { return validKey(k) && keyDown_[static_cast<int>(k)]; }
bool Input::getKeyUp(KeyCode k) { return validKey(k) && keyUp_[static_cast<int>(k)]; }

bool Input::anyKeyDown() {
  for (bool d : keyDown_)
    if (d) return true;
  return down_[0] || down_[1] || down_[2];
}

// Takes two frames to play out: beginFrame applies the move and the press, then stops at the
// release until its next call.
void Input::injectTap(float x, float y) {
  queue_.push_back({Kind::Move, {x, y}});
  queue_.push_back({Kind::Down, {x, y}});
  queue_.push_back({Kind::Up, {x, y}});
}
void Input::injectPointerDown(float x, float y) {
  queue_.push_back({Kind::Move, {x, y}});
  queue_.push_back({Kind::Down, {x, y}});
}
void Input::injectPointerMove(float x, float y) {
  Pending p{Kind::Move, {x, y}};
  // beginFrame takes at most one paced move per frame, so ten injected moves make a drag over at
  // least ten frames. Moves from SDL are not paced, and several can merge into one.
  p.paced = true;
  queue_.push_back(std::move(p));
}
void Input::injectPointerUp(float x, float y) {
  queue_.push_back({Kind::Move, {x, y}});
  queue_.push_back({Kind::Up, {x, y}});
}
void Input::injectKey(KeyCode key) {
  if (!validKey(key)) return;
  // Both are queued at once, but the release waits for the frame after the press, so getKeyDown
  // and getKeyUp are each true for one frame.
  queue_.push_back({Kind::KeyDown, {}, 0, key});
  queue_.push_back({Kind::KeyUp, {}, 0, key});
}
void Input::injectText(std::string_view utf8) {
  Pending p{Kind::Text};
  p.text = std::string(utf8);
  queue_.push_back(std::move(p));
}

// A scroll event carries its amounts in the position field, and beginFrame adds them up from
// there.
void Input::injectScroll(float dx, float dy) { queue_.push_back({Kind::Scroll, {dx, dy}}); }

void Input::handleSdlEvent(const SDL_Event& e) {
  // SDL counts y downward from the top, so it is subtracted from the height: with a height of 600,
  // y 100 becomes 500.
  const float h = static_cast<float>(Screen::height());
  switch (e.type) {
    case SDL_MOUSEMOTION:
      queue_.push_back({Kind::Move, {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)}});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = buttonFromSdl(e.button.button);
      if (b < 0) break;
      Vec2 p{static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)};
      queue_.push_back({Kind::Move, p});
      queue_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, p, b});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A repeat changes no state, yet beginFrame would count it as the key's one change of the
      // frame and hold back a release queued behind it.
      if (e.key.repeat) break;
      KeyCode k = fromSdl(e.key.keysym.sym);
      if (k == KeyCode::None) break;
      queue_.push_back({e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, {}, 0, k});
      break;
    }
    case SDL_MOUSEWHEEL:
      queue_.push_back({Kind::Scroll, {e.wheel.preciseX, e.wheel.preciseY}});
      break;
    case SDL_TEXTINPUT: {
      Pending p{Kind::Text};
      p.text = e.text.text;
      queue_.push_back(std::move(p));
      break;
    }
    default:
      break;
  }
}

void Input::beginFrame() {
  // Saved before events are applied, so getTouch's delta covers all movement taken in this frame.
  framePrevMouse_ = mouse_;
  for (int i = 0; i < kButtons; ++i) down_[i] = up_[i] = false;
  for (int i = 0; i < kKeys; ++i) keyDown_[i] = keyUp_[i] = false;
  text_.clear();
  scroll_ = {};
  bool buttonChanged[kButtons] = {};
  bool keyChanged[kKeys] = {};
  bool pacedMove = false;
  while (!queue_.empty()) {
    // The reference is valid until pop_front at the end of the loop. A break skips that pop, so
    // the event stays at the front and order is kept across frames.
    Pending& p = queue_.front();
    if (p.kind == Kind::Down || p.kind == Kind::Up) {
      if (buttonChanged[p.button]) break;  // the next press or release belongs to the next frame
      buttonChanged[p.button] = true;
      bool press = p.kind == Kind::Down;
      // A press of a button already held, or a release of one not held, sets no flag but still
      // uses up the button's change for this frame.
      if (held_[p.button] != press) {
        held_[p.button] = press;
        (press ? down_ : up_)[p.button] = true;
      }
      mouse_ = p.pos;
    } else if (p.kind == Kind::KeyDown || p.kind == Kind::KeyUp) {
      int k = static_cast<int>(p.key);
      // Down, up and down again of one key thus spread over three frames. Events behind the
      // waiting one wait too, even those of other keys.
      if (keyChanged[k]) break;
      keyChanged[k] = true;
      bool press = p.kind == Kind::KeyDown;
      if (keyHeld_[k] != press) {
        keyHeld_[k] = press;
        (press ? keyDown_ : keyUp_)[k] = true;
      }
    } else if (p.kind == Kind::Move) {
      // A move after this frame's press or release waits, so the touch is seen where it changed.
      if (buttonChanged[0] || (p.paced && pacedMove)) break;
      pacedMove = pacedMove || p.paced;
      mouse_ = p.pos;
    } else if (p.kind == Kind::Scroll) {
      // Adds up, as does the text below, so several wheel or text events in one frame lose
      // nothing.
      scroll_ = scroll_ + p.pos;
    } else {
      text_ += p.text;
    }
    queue_.pop_front();
  }
}

// Also drops events still queued. Held buttons and keys are forgotten without an up flag, so no
// release is reported for them.
void Input::reset() {
  queue_.clear();
  mouse_ = framePrevMouse_ = {};
  for (int i = 0; i < kButtons; ++i) held_[i] = down_[i] = up_[i] = false;
  for (int i = 0; i < kKeys; ++i) keyHeld_[i] = keyDown_[i] = keyUp_[i] = false;
  text_.clear();
  scroll_ = {};
  acceleration_ = {0, 0, -1};
}

}  // namespace eng
