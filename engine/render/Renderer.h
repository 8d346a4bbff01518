#pragma once
// Draws frames with SDL2: into the window, or (headless) into an RGBA surface through SDL's
// software renderer, with the same drawing code. Keeps the textures of sprites and of texts;
// a text is rasterised once and reused while it stays unchanged.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteRef.h"

namespace eng {

class Window;

class Renderer {
 public:
  // Offscreen renderer of width × height pixels; nullptr (after logging) when SDL cannot make one.
  static std::unique_ptr<Renderer> createHeadless(int width, int height);
  // Renderer for a new window; nullptr (after logging) when no window can be opened.
  static std::unique_ptr<Renderer> createWindowed(const std::string& title, int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer made last and still alive, or nullptr.
  static Renderer* current();

  bool headless() const { return surface_ != nullptr; }
  int width() const;   // output size in pixels
  int height() const;
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  SDL_Window* sdlWindow() const;  // nullptr when headless

  // Runs after the UI is drawn, before the frame is shown (debug overlays).
  void addOverlay(std::function<void()> overlay) { overlays_.push_back(std::move(overlay)); }
  // The UI module's drawing step; called after the world is drawn.
  static void setUiPass(void (*pass)(Renderer&));

  // One whole frame: world (cameras), UI, overlays, present.
  void renderFrame();

  // --- drawing, in output pixels with the origin at the top left ---
  void clear(Color c);
  void fillRect(const SDL_FRect& r, Color c);
  // A drawn shape over `r`; with `uv`, only that part (0..1 of the whole shape, y down) of a
  // shape covering r.w / uv.w × r.h / uv.h pixels.
  void drawShape(ShapeKind kind, const SDL_FRect& r, Color c, const SDL_FRect* uv = nullptr);
  // Texture of a shape at this pixel size in this colour (its alpha ignored), alpha coverage;
  // nullptr for boxes. Baking the colour in keeps drawing on the software renderer's fast path.
  SDL_Texture* shapeTexture(ShapeKind kind, int w, int h, Color rgb = Color::white());
  // The picture stretched over `dst`; `uv` picks a part of it (0..1, y down). Shapes and missing
  // pictures are drawn as their shape (a box for missing ones).
  void drawSprite(const SpriteRef& sprite, const SDL_FRect& dst, Color c, double angle = 0,
                  SDL_RendererFlip flip = SDL_FLIP_NONE, const SDL_FRect* uv = nullptr);
  void drawTexture(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, Color c, double angle = 0,
                   SDL_RendererFlip flip = SDL_FLIP_NONE);
  void drawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& vertices,
                    const std::vector<int>* indices = nullptr);

  // Texture of a picture and its size; nullptr for shapes and missing pictures.
  SDL_Texture* spriteTexture(const SpriteRef& sprite, int* w = nullptr, int* h = nullptr);

  struct TextImage {
    SDL_Texture* texture = nullptr;  // glyphs in the text's colour; draw with its alpha only
    int w = 0, h = 0;
  };
  // The text rasterised at this pixel size in this colour (its alpha ignored), wrapped at
  // wrapWidth pixels (0: only at '\n'), its lines aligned left (0), centred (1) or right (2).
  // Cached by all of these: an unchanged text is rasterised once.
  TextImage text(std::string_view utf8, int pixelSize, Color rgb, int wrapWidth = 0, int lineAlign = 0);
  // How many texts were rasterised since the renderer was made.
  long textRasterizations() const { return rasterizations_; }
  std::size_t cachedTexts() const { return texts_.size(); }

  // Colour of one output pixel of what was drawn so far.
  SDL_Color readPixel(int x, int y);
  // A copy of the drawn frame (RGBA); the caller frees it. nullptr on failure.
  SDL_Surface* capture();
  long framesRendered() const { return frames_; }

 private:
  Renderer() = default;
  void init();
  void sweepTexts();

  std::unique_ptr<Window> window_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<std::function<void()>> overlays_;
  std::unordered_map<std::string, SDL_Texture*> sprites_;
  struct TextEntry {
    TextImage image;
    long lastUsed = 0;
  };
  std::unordered_map<std::string, TextEntry> texts_;
  std::unordered_map<std::uint64_t, SDL_Texture*> shapes_;
  long rasterizations_ = 0;
  long frames_ = 0;
};

// SDL's byte colour for an engine colour (channels clamped to 0..1).
SDL_Color toSdl(Color c);

}  // namespace eng
