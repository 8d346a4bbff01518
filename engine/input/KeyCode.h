#pragma once
// Keys the game reads. Escape is the phone's back key.
namespace eng {

enum class KeyCode {
  None,
  Escape,
  Return,
  Backspace,
  Tab,
  Space,
  Delete,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// The key for a name as scripts write it ("Escape" or "escape", "Return", "A", "F5", "Alpha1"),
// in any letter case; None when unknown.
KeyCode keyCodeFromName(const char* name);

}  // namespace eng
