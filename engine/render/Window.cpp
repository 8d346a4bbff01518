/*
 * Opens and owns one SDL window, starting SDL's video subsystem first if nothing else has. A
 * failure leaves window_ null, which the other methods check.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

Window::Window(const std::string& title, int width, int height) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::error(std::string("Cannot start video: ") + SDL_GetError());
    return;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) Log::error(std::string("Cannot open the window: ") + SDL_GetError());
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
}

int Window::width() const {
  // Without a window SDL is not asked, and the size reads as 0.
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return h;
}

}  // namespace eng
