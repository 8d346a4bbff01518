#pragma once
// Draws frames with SDL2: into the window, or (headless) into an RGBA surface through SDL's
// software renderer, with the same drawing code. Keeps the textures of sprites and of texts;
// a text is rasterised once and reused while it stays unchanged.
//
// Every copy is kept on the software renderer's fast path: destinations are rounded once to
// whole pixels, shapes and pictures are cached at the size they are drawn (never a scaled copy),
// and colour and alpha are baked into the cached pixels (never a colour-modulated copy).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

  // One whole frame: world (cameras), UI, overlays, present. With drawing on demand (headless
  // only) the frame is only noted, and drawn when something reads the pixels.
  void renderFrame();
  // Headless runs that read few frames (a screenshot) draw only those: readPixel and capture draw
  // the last frame first. The frame's drawing has no effect on the game, so play is the same.
  void setDrawOnDemand(bool onDemand) { onDemand_ = onDemand && headless(); }
  bool drawOnDemand() const { return onDemand_; }

  // --- drawing, in output pixels with the origin at the top left ---
  // Float rects are rounded to whole pixels once, edge by edge (x0 = round(x), x1 = round(x + w)).
  static SDL_Rect snap(const SDL_FRect& r);
  void clear(Color c);
  void fillRect(const SDL_FRect& r, Color c);
  // Limits the drawing that follows to `r` (nullptr: the whole output).
  void setClip(const SDL_Rect* r);
  // A drawn shape over `r`; with `uv`, only that part (0..1 of the whole shape, y down) of a
  // shape covering r.w / uv.w × r.h / uv.h pixels.
  void drawShape(ShapeKind kind, const SDL_FRect& r, Color c, const SDL_FRect* uv = nullptr);
  // Texture of a shape at this pixel size in this colour (its alpha ignored), alpha coverage;
  // nullptr for boxes. For geometry that needs a shape as its texture.
  SDL_Texture* shapeTexture(ShapeKind kind, int w, int h, Color rgb = Color::white());
  // The picture stretched over `dst`; `uv` picks a part of it (0..1, y down). Shapes and missing
  // pictures are drawn as their shape (a box for missing ones).
  void drawSprite(const SpriteRef& sprite, const SDL_FRect& dst, Color c, double angle = 0,
                  SDL_RendererFlip flip = SDL_FLIP_NONE, const SDL_FRect* uv = nullptr);
  // A texture copied to `dst` (rounded to whole pixels) and multiplied by `c`. Texts come with
  // their colour baked in and are drawn with white, which keeps the copy blend-only.
  void drawTexture(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, Color c, double angle = 0,
                   SDL_RendererFlip flip = SDL_FLIP_NONE);
  void drawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& vertices,
                    const std::vector<int>* indices = nullptr);
  // A rect whose colour runs linearly down through the stops (output y, colour) and holds the
  // end colours beyond them, as a quad strip with those vertex colours is shaded. Baked once per
  // size and stops and copied one to one (without blending when it is opaque).
  struct GradientStop {
    float y;
    SDL_Color color;
  };
  void fillGradient(const SDL_FRect& r, const std::vector<GradientStop>& stops);

  // Texture of a picture and its size; nullptr for shapes and missing pictures.
  SDL_Texture* spriteTexture(const SpriteRef& sprite, int* w = nullptr, int* h = nullptr);

  struct TextImage {
    SDL_Texture* texture = nullptr;  // glyphs in the text's colour and alpha: draw with white
    int w = 0, h = 0;
  };
  // The text rasterised at this pixel size in this colour and alpha, wrapped at wrapWidth pixels
  // (0: only at '\n'), its lines aligned left (0), centred (1) or right (2). Cached by all of
  // these but the alpha: an unchanged text is rasterised once, a fading one is not rasterised again.
  // `owner` (the element that shows the text) lets the cache drop a text as soon as its element
  // shows another one (a ticking timer), instead of keeping every value it showed for a while.
  TextImage text(std::string_view utf8, int pixelSize, Color rgba, int wrapWidth = 0, int lineAlign = 0,
                 const void* owner = nullptr);
  // How many texts were rasterised since the renderer was made.
  long textRasterizations() const { return rasterizations_; }
  std::size_t cachedTexts() const { return texts_.size(); }
  // Bytes of pixels held by the text, shape and picture caches.
  std::size_t cachedBytes() const { return cachedBytes_; }

  // What the last drawn frame did (for benchmarks and tests of the fast paths).
  struct FrameStats {
    int copies = 0;
    int scaledCopies = 0;     // source and destination sizes differ (SDL's slow scaled copy)
    int modulatedCopies = 0;  // colour or alpha multiplied in at draw time (SDL's slow path)
    int fills = 0;
    int skipped = 0;          // operations left out: under later opaque ones, or outside the output
  };
  const FrameStats& lastFrameStats() const { return lastStats_; }

  // Colour of one output pixel of what was drawn so far.
  SDL_Color readPixel(int x, int y);
  // A copy of the drawn frame (RGBA); the caller frees it. nullptr on failure.
  SDL_Surface* capture();
  long framesRendered() const { return frames_; }
  // Frames whose pixels were actually drawn.
  long framesDrawn() const { return drawn_; }

 private:
  // Pixels kept in memory (straight alpha) with their texture, and one variant with a colour
  // multiplied in, remade when that colour changes (a fade remakes it, never rasterises again).
  struct Baked {
    SDL_Surface* base = nullptr;
    SDL_Texture* plain = nullptr;
    SDL_Texture* tinted = nullptr;
    SDL_Surface* tintedPixels = nullptr;  // what `tinted` holds, for drawing straight into the surface
    std::uint32_t tint = 0xffffffffu;
    long firstUsed = 0;
    long lastUsed = 0;
    bool superseded = false;  // its element shows another text now
    bool opaque = false;      // every pixel opaque: copied without blending
  };
  // One recorded drawing operation of a frame; what later opaque operations cover is not drawn.
  struct Op {
    enum class Kind : std::uint8_t { Clear, Fill, Copy, CopyEx, Geometry, Clip };
    Kind kind;
    SDL_Color color{};
    bool blend = true;    // a fill or copy blended over what is below (else it replaces it)
    bool opaque = false;  // a copy that covers its destination (an opaque texture, no blending)
    bool hasSrc = false;
    bool hasRect = false;
    SDL_Rect src{};
    SDL_Rect dst{};
    SDL_Texture* tex = nullptr;
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::size_t geometry = 0;  // index into geometry_
    const SDL_Surface* pixels = nullptr;  // the copied texture's pixels when this renderer holds them
  };
  struct Geometry {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  Renderer() = default;
  void init();
  void drawFrame();
  void drawIfStale();
  void record(const Op& op);
  void run(const Op& op);
  // Fills and one-to-one copies of pixels we hold are drawn straight into the offscreen surface,
  // with SDL's own arithmetic; false for what only SDL draws (turned copies, geometry, clears).
  // With `part`, only what lies in it.
  bool drawDirect(const Op& op, const SDL_Rect* part = nullptr);
  static bool drawnDirectly(const Op& op);
  // The texture's pixels, remembered by the texture, when this renderer made it from them.
  void holdPixels(SDL_Texture* tex, SDL_Surface* pixels);
  void flush();
  // While recording: whether `r` lies wholly outside the output or the clip (then counted as
  // left out).
  bool outOfSight(const SDL_Rect& r);
  // Whether the opaque operations from..to (recorded) cover every output pixel.
  bool covered(std::size_t from, std::size_t to) const;
  // The output pixels an operation can touch (before clipping).
  SDL_Rect bounds(const Op& op) const;
  void sweep();
  SDL_Texture* bakedTexture(Baked& b, SDL_Color mod);
  void release(Baked& b);
  void copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst, SDL_Color mod, double angle = 0,
            SDL_RendererFlip flip = SDL_FLIP_NONE);
  Baked* shape(ShapeKind kind, int w, int h, SDL_Color rgb);
  Baked* picture(const SpriteRef& sprite, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip);

  std::unique_ptr<Window> window_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<std::function<void()>> overlays_;
  std::unordered_map<std::string, SDL_Texture*> sprites_;
  std::unordered_map<std::string, Baked> texts_;
  std::unordered_map<const void*, std::string> shownBy_;  // element -> key of the text it showed last
  std::unordered_map<std::uint64_t, Baked> shapes_;
  std::unordered_map<std::string, Baked> pictures_;
  std::size_t cachedBytes_ = 0;
  long rasterizations_ = 0;
  long frames_ = 0;
  long drawn_ = 0;
  long sweptAt_ = 0;
  bool onDemand_ = false;
  bool stale_ = false;
  bool recording_ = false;
  bool clipped_ = false;
  // The clip of what is being recorded, so what it or the output's edges hide bakes nothing.
  SDL_Rect recordClip_{};
  bool recordClipOn_ = false;
  // Drawing straight into surface_ (offscreen, 32-bit ARGB, no lock needed).
  bool direct_ = false;
  // The clip of the operations run now; SDL's copy of it is set only before SDL draws.
  SDL_Rect clip_{};
  bool clipOn_ = false;
  bool sdlClipStale_ = false;
  bool sdlClipOn_ = false;
  bool sdlPending_ = false;  // SDL may hold drawing not yet in the surface
  // Tinted textures replaced while a frame is recorded: operations of that frame still copy them.
  std::vector<std::pair<SDL_Texture*, SDL_Surface*>> retired_;
  std::vector<Op> ops_;
  std::vector<Geometry> geometry_;
  std::vector<SDL_Rect> parts_;  // the parts of cut operations that are drawn
  FrameStats stats_;
  FrameStats lastStats_;
};

// SDL's byte colour for an engine colour (channels clamped to 0..1).
SDL_Color toSdl(Color c);

}  // namespace eng
