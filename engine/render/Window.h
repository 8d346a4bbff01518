#pragma once
// The desktop window: portrait, resizable, opened once by the render system when not headless.
#include <string>

struct SDL_Window;

namespace eng {

class Window {
 public:
  // Opens the window; on failure logs the SDL error and leaves `valid()` false.
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool valid() const { return window_ != nullptr; }
  SDL_Window* sdlWindow() const { return window_; }
  int width() const;
  int height() const;

 private:
  SDL_Window* window_ = nullptr;
};

}  // namespace eng
