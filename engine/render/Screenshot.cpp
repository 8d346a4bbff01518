/*
 * Takes a copy of the current renderer's frame and encodes it as PNG through SDL_image.
 */
#include "engine/render/Screenshot.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace eng {

bool Screenshot::write(const std::string& path) {
  Renderer* r = Renderer::current();
  if (!r) {
    Log::error("Screenshot " + path + " not written: no renderer");
    return false;
  }
  SDL_Surface* frame = r->capture();
  if (!frame) return false;
  bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
  if (!ok) Log::error("Screenshot " + path + " not written: " + IMG_GetError());
  // The copy belongs to this function, so it is freed whether or not the save worked.
  SDL_FreeSurface(frame);
  return ok;
}

}  // namespace eng
