/*
 * Records the drawing calls of a frame as a list of operations, works out which of them can show,
 * and paints those through SDL or by writing straight into its own offscreen surface. While
 * drawFrame() records, the draw methods append to ops_; flush() then culls from the topmost
 * operation down and paints from the bottom up. Outside a recording, as in the overlays, the same
 * calls paint at once. Texts, shapes, gradients and resized pictures are baked into cached
 * surfaces and textures, sized by cachedBytes_ and aged by frames_. sweep() trims these caches
 * only after the frame is presented, because recorded operations hold bare pointers into them.
 */
#include "engine/render/Renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/PixelRows.h"
#include "engine/render/Sprites.h"
#include "engine/render/Window.h"
#include "engine/render/WorldPass.h"

namespace eng {

namespace {

// Set by init() of the renderer made last, and cleared only when that same one is destroyed. An
// older renderer that is still alive does not become current again.
Renderer* g_current = nullptr;
// Shared by all renderers. While it is null no UI is recorded, so covered() has nothing to count
// and the world is drawn.
void (*g_uiPass)(Renderer&) = nullptr;

constexpr long kKeepFrames = 120;  // a cached text, shape or picture unused this long is dropped
// One drawn in a single frame only (a counter that changes every frame) goes after this many:
// keeping it for the full time would hold a copy of every value a ticking timer ever showed.
constexpr long kKeepOnceUsed = 2;
// The check against kKeepFrames runs once in this many frames, so an entry can stay somewhat
// longer than 120 frames before it goes.
constexpr long kSweepEvery = 60;
// Cached pixels beyond what the frame itself drew and this much more are dropped, least recently
// used first, at the end of a frame.
constexpr std::size_t kCacheBudget = 8u << 20;
// Opaque white as packed() gives it, which stands for "no tint": bakedTexture() then hands out the
// plain texture, and drawnDirectly() accepts the copy.
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr SDL_Color kOpaqueWhite{255, 255, 255, 255};

// Rounds to the nearest step: 0.5 gives 127.5 and so 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

// Red is in the top byte and alpha in the lowest, unlike the ARGB pixels of the surfaces. The
// result is for keys and comparisons and must not be written as a pixel.
std::uint32_t packed(SDL_Color c) {
  return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
         (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

// A whole pixel edge for a float edge, rounded half up; far-off and non-finite values are held
// to a range that cannot overflow.
int edge(float v) {
  // The comparison is negated so that NaN, which fails every comparison, is caught here too. With
  // both limits at 100000000, the difference of two edges is at most 200000000 and still fits an
  // int.
  if (!(v > -1e8f)) return -100000000;
  if (!(v < 1e8f)) return 100000000;
  return static_cast<int>(std::floor(v + 0.5f));
}

std::size_t bytesOf(const SDL_Surface* s) { return s ? static_cast<std::size_t>(s->w) * s->h * 4 : 0; }

// Every surface baked or drawn on here has this format, so the pixel loops can treat a pixel as
// one 32-bit word with alpha on top. The caller owns the result, which is null on failure.
SDL_Surface* newSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

// Coverage (0..255) of a pixel whose centre lies `d2` (squared) from the edge circle of radius r:
// the square root is taken only on the one-pixel band where the edge passes.
Uint8 coverage(float d2, float r) {
  // For r = 10 the band runs from 9.5 to 10.5: a squared distance up to 90.25 is full, from 110.25
  // on it is empty, and 100 lies on the edge and gives 0.5, stored as 128.
  const float inner = r - 0.5f, outer = r + 0.5f;
  // A radius under half a pixel makes `inner` negative, and its square would wrongly count as a
  // solid core. With r = 0.25 the centre falls through instead and gets a coverage of 0.75.
  if (inner >= 0 && d2 <= inner * inner) return 255;
  if (d2 >= outer * outer) return 0;
  const float cov = std::clamp(r - std::sqrt(d2) + 0.5f, 0.0f, 1.0f);
  return static_cast<Uint8>(cov * 255.0f + 0.5f);
}

// The straight-alpha pixels of a shape in one colour: alpha is the shape's coverage.
SDL_Surface* rasteriseShape(ShapeKind kind, int w, int h, SDL_Color col) {
  SDL_Surface* s = newSurface(w, h);
  if (!s) return nullptr;
  const std::uint32_t rgb = (static_cast<std::uint32_t>(col.r) << 16) | (static_cast<std::uint32_t>(col.g) << 8) | col.b;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // A circle takes half the shorter side and is centred in its box. A rounded box takes a quarter
  // of the shorter side, at most 24: 200 by 60 gives 15. drawShape() repeats this formula to cut
  // out the corners, so the two must change together.
  const float r = kind == ShapeKind::Circle ? std::min(w, h) * 0.5f : std::min({fw * 0.25f, fh * 0.25f, 24.0f});
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    const float py = y + 0.5f;
    for (int x = 0; x < w; ++x) {
      const float px = x + 0.5f;
      float dx, dy;
      if (kind == ShapeKind::Circle) {
        dx = px - fw * 0.5f;
        dy = py - fh * 0.5f;
      } else {
        // Distance from the inner rect whose corners are the corner circles' centres.
        dx = px - std::clamp(px, r, fw - r);
        dy = py - std::clamp(py, r, fh - r);
      }
      row[x] = (static_cast<std::uint32_t>(coverage(dx * dx + dy * dy, r)) << 24) | rgb;
    }
  }
  return s;
}

// The base pixels with `mod` multiplied in, as SDL's modulated copy would multiply them.
SDL_Surface* tinted(const SDL_Surface* base, SDL_Color mod) {
  SDL_Surface* s = newSurface(base->w, base->h);
  if (!s) return nullptr;
  for (int y = 0; y < base->h; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(base->pixels) + y * base->pitch);
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < base->w; ++x) {
      const std::uint32_t p = in[x];
      // The integer division cuts off the fraction: 200 times 128 over 255 gives 100. Alpha is
      // multiplied like the colours, and the colours are not multiplied by alpha, so the result
      // stays straight-alpha.
      const std::uint32_t a = ((p >> 24) * mod.a) / 255, r = (((p >> 16) & 255) * mod.r) / 255,
                          g = (((p >> 8) & 255) * mod.g) / 255, b = ((p & 255) * mod.b) / 255;
      out[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return s;
}

// Works in place on 32-bit pixels. Both flags may be set, which amounts to half a turn; the
// vertical pass stops at half the height, as going on would swap the rows back.
void mirror(SDL_Surface* s, SDL_RendererFlip flip) {
  auto rowOf = [s](int y) { return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); };
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < s->h; ++y) std::reverse(rowOf(y), rowOf(y) + s->w);
  if (flip & SDL_FLIP_VERTICAL)
    for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(rowOf(y), rowOf(y) + s->w, rowOf(s->h - 1 - y));
}

}  // namespace

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Both edges are rounded and the size is their difference, so rects that touch still touch
// afterwards. From 0.4 with width 1.2 gives pixels 0 to 2, and its neighbour from 1.6 with width
// 1.2 gives 2 to 3. A thin rect can end up with size 0, which callers must test for.
SDL_Rect Renderer::snap(const SDL_FRect& r) {
  const int x0 = edge(r.x), y0 = edge(r.y);
  return {x0, y0, edge(r.x + r.w) - x0, edge(r.y + r.h) - y0};
}

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height) {
  std::unique_ptr<Renderer> r(new Renderer());
  // The size is raised to at least 1 by 1. On a failure below, the unique_ptr destroys the
  // half-made renderer, which is why the destructor checks its pointers for null.
  r->surface_ = newSurface(std::max(width, 1), std::max(height, 1));
  if (!r->surface_) {
    Log::error(std::string("Cannot make the offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  if (!r->renderer_) {
    Log::error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    return nullptr;
  }
  // drawDirect() writes 32-bit ARGB words into the surface without locking it, so both conditions
  // must hold. Otherwise everything goes through SDL.
  r->direct_ = r->surface_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(r->surface_);
  r->init();
  return r;
}

std::unique_ptr<Renderer> Renderer::createWindowed(const std::string& title, int width, int height) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->window_ = std::make_unique<Window>(title, width, height);
  if (!r->window_->valid()) return nullptr;
  r->renderer_ = SDL_CreateRenderer(r->window_->sdlWindow(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The fallback is a software renderer without vsync. If that fails as well the caller gets null,
  // and RenderSystem::install() then turns to an offscreen renderer.
  if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_->sdlWindow(), -1, SDL_RENDERER_SOFTWARE);
  if (!r->renderer_) {
    Log::error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  r->init();
  return r;
}

// Needs renderer_ to be set. Blending is the resting state of the draw mode, and run() returns to
// it after each fill.
void Renderer::init() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  g_current = this;
}

void Renderer::release(Baked& b) {
  // Counts the base once, the plain texture once more, and the tinted copy twice for its surface
  // and its texture. A 100 by 50 base is 20000 bytes, so with both textures 80000 are taken off.
  // This must happen before the base is freed, and the min() keeps the unsigned total from
  // wrapping.
  cachedBytes_ -= std::min(cachedBytes_, bytesOf(b.base) * ((b.plain ? 2 : 1) + (b.tinted ? 2 : 0)));
  // Textures go before the surfaces whose pixels their user data may point to. Clearing the struct
  // at the end leaves nothing to free for a second call.
  if (b.tinted) SDL_DestroyTexture(b.tinted);
  if (b.tintedPixels) SDL_FreeSurface(b.tintedPixels);
  if (b.plain) SDL_DestroyTexture(b.plain);
  if (b.base) SDL_FreeSurface(b.base);
  b = {};
}

Renderer::~Renderer() {
  if (g_current == this) g_current = nullptr;
  for (auto& [k, t] : sprites_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, b] : texts_) release(b);
  for (auto& [k, b] : shapes_) release(b);
  for (auto& [k, b] : pictures_) release(b);
  for (auto& [t, s] : retired_) {
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
  }
  // The textures above had to go first, because SDL destroys a renderer's remaining textures
  // together with it. The surface goes last, since the software renderer draws into it.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

Renderer* Renderer::current() { return g_current; }

void Renderer::setUiPass(void (*pass)(Renderer&)) { g_uiPass = pass; }

SDL_Window* Renderer::sdlWindow() const { return window_ ? window_->sdlWindow() : nullptr; }

// Offscreen the size is fixed by the surface. For a window SDL is asked on each call, so a resize
// shows at once, and a failed query gives 0.
int Renderer::width() const {
  if (surface_) return surface_->w;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Renderer::height() const {
  if (surface_) return surface_->h;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

// On demand, the frame is counted but only marked stale, and readPixel() or capture() draws it
// when the pixels are wanted. Several frames in a row then cost one drawing, while the cache ages
// in frames_ still advance.
void Renderer::renderFrame() {
  ++frames_;
  if (onDemand_) {
    stale_ = true;
    return;
  }
  drawFrame();
}

// A pixel read from inside the UI or world pass must not start another frame, as that would clear
// the operations recorded so far.
void Renderer::drawIfStale() {
  if (stale_ && !recording_) drawFrame();
}

void Renderer::drawFrame() {
  // Cleared before anything is drawn, so an overlay that reads pixels finds the frame up to date
  // and does not start drawFrame() again.
  stale_ = false;
  stats_ = {};
  ops_.clear();
  geometry_.clear();
  clipped_ = false;
  recordClipOn_ = false;
  recording_ = true;
  // The UI is recorded first: when its opaque panels and bars cover the whole output, nothing of
  // the world can show, and the world is not drawn at all. Otherwise the world's operations go
  // before the UI's, as they are drawn.
  if (g_uiPass) g_uiPass(*this);
  // Marks where the UI's operations end and the world's will begin.
  const std::size_t uiOps = ops_.size();
  if (!covered(0, uiOps)) {
    // A clip the UI left on would otherwise make outOfSight() drop parts of the world.
    recordClipOn_ = false;
    WorldPass::draw(*this);
    // Moves the world in front: U1 U2 W1 W2 W3 becomes W1 W2 W3 U1 U2. Geometry operations stay
    // right because they hold an index into geometry_, which is not reordered.
    std::rotate(ops_.begin(), ops_.begin() + static_cast<std::ptrdiff_t>(uiOps), ops_.end());
  }
  // From here on record() paints at once. flush() does not record, and the overlays land on top of
  // the finished picture.
  recording_ = false;
  flush();
  for (auto& overlay : overlays_) overlay();
  SDL_RenderPresent(renderer_);
  // Tinted textures replaced during recording could still be named by operations in the list, so
  // they are freed only now that the list has been painted.
  for (auto& [t, s] : retired_) {
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
  }
  retired_.clear();
  ++drawn_;
  lastStats_ = stats_;
  sweep();
}

// A recorded operation is painted later, in flush(), so a texture passed in by a caller must stay
// alive until then.
void Renderer::record(const Op& op) {
  if (recording_)
    ops_.push_back(op);
  else
    run(op);
}

namespace {

bool emptyRect(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Rects that do not meet give a width or height of 0, never a negative one, so test the result
// with emptyRect().
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Occluders smaller than this are not worth checking against.
constexpr long kMinOccluderArea = 64 * 64;
// Bounds the work in flush(), where each operation is compared with at most this many rects.
constexpr std::size_t kMaxOccluders = 12;
// Operations smaller than this are not cut around occluders, and one cut into more parts than
// this is drawn whole.
constexpr long kMinCutArea = 32 * 32;
// covered() allows four times as many, 64 pieces, before it gives up.
constexpr std::size_t kMaxParts = 16;

// Rects that only touch along an edge do not overlap.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What of `r` lies outside `c`, as up to four rects (full-width bands above and below first).
void subtract(const SDL_Rect& r, const SDL_Rect& c, std::vector<SDL_Rect>& out) {
  // Cutting (20, 30, 50, 40) out of (0, 0, 100, 100) leaves bands of 100 by 30 above and below, 20
  // by 40 on the left and 30 by 40 on the right. The pieces must not overlap, or a translucent
  // fill would blend twice where they do. Nothing is added when `c` covers all of `r`.
  const SDL_Rect i = intersect(r, c);
  if (emptyRect(i)) {
    out.push_back(r);
    return;
  }
  if (i.y > r.y) out.push_back({r.x, r.y, r.w, i.y - r.y});
  if (i.y + i.h < r.y + r.h) out.push_back({r.x, i.y + i.h, r.w, r.y + r.h - i.y - i.h});
  if (i.x > r.x) out.push_back({r.x, i.y, i.x - r.x, i.h});
  if (i.x + i.w < r.x + r.w) out.push_back({i.x + i.w, i.y, r.x + r.w - i.x - i.w, i.h});
}

}  // namespace

SDL_Rect Renderer::bounds(const Op& op) const {
  switch (op.kind) {
    case Op::Kind::Fill:
    case Op::Kind::Copy:
      return op.dst;
    case Op::Kind::CopyEx: {
      // Turned about its centre: the box around the turned rect, a pixel wider for rounding.
      const double a = op.angle * 3.14159265358979323846 / 180;
      const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
      // A 100 by 20 picture turned by 90 degrees gets half extents of about 11 and 51: the halves
      // swap, plus the pixel of margin. The box may be too large but must not be too small, since
      // flush() drops what lies outside it.
      const double hw = (op.dst.w * c + op.dst.h * s) / 2 + 1, hh = (op.dst.w * s + op.dst.h * c) / 2 + 1;
      const double cx = op.dst.x + op.dst.w / 2.0, cy = op.dst.y + op.dst.h / 2.0;
      return {static_cast<int>(std::floor(cx - hw)), static_cast<int>(std::floor(cy - hh)),
              static_cast<int>(std::ceil(2 * hw)) + 1, static_cast<int>(std::ceil(2 * hh)) + 1};
    }
    case Op::Kind::Geometry: {
      const Geometry& g = geometry_[op.geometry];
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (const SDL_Vertex& v : g.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
      }
      // With no usable vertex, such as when all are NaN, the start values stay inverted. The empty
      // rect returned then makes flush() skip the operation.
      if (!(x1 >= x0) || !(y1 >= y0)) return {};
      const int ix0 = edge(x0) - 1, iy0 = edge(y0) - 1;
      return {ix0, iy0, edge(x1) + 1 - ix0, edge(y1) + 1 - iy0};
    }
    // These have no box of their own: flush() and covered() take a clear as the whole output and
    // read a clip's rect themselves.
    case Op::Kind::Clear:
    case Op::Kind::Clip:
      break;
  }
  return {};
}

// Keeps the pieces of the output not yet hidden and cuts each opaque area out of them. On 540 by
// 960, a bar of 540 by 200 leaves 540 by 760, and a panel of that size below it empties the list.
// A wrong "no" only costs drawing, while a wrong "yes" would leave out a visible world, so
// doubtful cases count as not covered.
bool Renderer::covered(std::size_t from, std::size_t to) const {
  const SDL_Rect output{0, 0, width(), height()};
  std::vector<SDL_Rect> left{output}, next;
  SDL_Rect clipArea = output;
  for (std::size_t i = from; i < to && !left.empty(); ++i) {
    const Op& op = ops_[i];
    if (op.kind == Op::Kind::Clip) {
      clipArea = op.hasRect ? intersect(op.dst, output) : output;
      continue;
    }
    // Turned or flipped copies and geometry do not count, even with opaque pixels, since their
    // bounds can be larger than what they paint.
    const bool opaque = op.kind == Op::Kind::Clear || (op.kind == Op::Kind::Fill && !op.blend) ||
                        (op.kind == Op::Kind::Copy && op.opaque);
    if (!opaque) continue;
    const SDL_Rect a = op.kind == Op::Kind::Clear ? output : intersect(bounds(op), clipArea);
    if (static_cast<long>(a.w) * a.h < kMinOccluderArea) continue;
    next.clear();
    for (const SDL_Rect& piece : left) subtract(piece, a, next);
    left.swap(next);
    if (left.size() > 4 * kMaxParts) return false;  // too ragged to be worth following
  }
  return left.empty();
}

void Renderer::flush() {
  // An operation is left out when nothing of it can show: it lies outside the output or its
  // clip, or inside the area of a later opaque one (a clear, an opaque fill, an opaque picture
  // copied without blending). A panel over the town hides the town under it. What we draw
  // ourselves is also cut around later opaque areas: the sky behind the list and the bars is
  // not filled.
  const SDL_Rect output{0, 0, width(), height()};
  const std::size_t n = ops_.size();
  std::vector<SDL_Rect> area(n);
  SDL_Rect clipArea = output;
  bool clip = false;
  // Goes forward because a clip holds for the operations after it. The areas are stored, as the
  // culling below goes backward and could not tell which clip applies.
  for (std::size_t i = 0; i < n; ++i) {
    const Op& op = ops_[i];
    if (op.kind == Op::Kind::Clip) {
      clip = op.hasRect;
      clipArea = clip ? intersect(op.dst, output) : output;
    } else if (op.kind == Op::Kind::Clear) {
      area[i] = output;  // a clear ignores the clip
    } else {
      area[i] = intersect(bounds(op), clipArea);
    }
  }
  // Per operation: drawn whole (count 0), hidden (count -1), or over `count` parts from `first`.
  struct Shown {
    std::uint32_t first = 0;
    int count = 0;
  };
  std::vector<Shown> shown(n);
  parts_.clear();
  std::vector<SDL_Rect> covers, cut, next;
  // From the topmost operation down, so `covers` holds only areas painted later than the current
  // one. Clips are passed over with count 0, which means they still run in the painting loop and
  // keep its clip right.
  for (std::size_t k = n; k-- > 0;) {
    const Op& op = ops_[k];
    if (op.kind == Op::Kind::Clip) continue;
    const SDL_Rect& a = area[k];
    bool gone = emptyRect(a);
    // One cover must contain the whole area. An operation hidden only by several covers together
    // is found by the cutting below, which is done just for those drawDirect() can paint in parts.
    for (std::size_t c = 0; !gone && c < covers.size(); ++c) gone = contains(covers[c], a);
    if (!gone && direct_ && drawnDirectly(op) && static_cast<long>(a.w) * a.h >= kMinCutArea) {
      cut.assign(1, a);
      // A sky of 540 by 960 under an opaque list of 540 by 600 at y 200 is cut into two bands, 200
      // and 160 high. The loop stops when nothing is left, or when there are too many parts, and
      // then the operation is drawn whole.
      for (const SDL_Rect& c : covers) {
        if (!overlaps(c, a)) continue;
        next.clear();
        for (const SDL_Rect& piece : cut) subtract(piece, c, next);
        cut.swap(next);
        if (cut.empty() || cut.size() > kMaxParts) break;
      }
      gone = cut.empty();
      const bool same = cut.size() == 1 && cut[0].x == a.x && cut[0].y == a.y && cut[0].w == a.w && cut[0].h == a.h;
      if (!gone && !same && cut.size() <= kMaxParts) {
        // All parts share the one list parts_, so an operation needs only its start and count.
        shown[k] = {static_cast<std::uint32_t>(parts_.size()), static_cast<int>(cut.size())};
        parts_.insert(parts_.end(), cut.begin(), cut.end());
      }
    }
    if (gone) {
      // With -1 the loop over the parts at the end does not run at all.
      shown[k].count = -1;
      ++stats_.skipped;
    }
    // A hidden opaque one still covers what is below it (the sky under the list and the bars
    // covers the clear before it).
    const bool opaque = op.kind == Op::Kind::Clear || (op.kind == Op::Kind::Fill && !op.blend) ||
                        (op.kind == Op::Kind::Copy && op.opaque);
    if (!opaque || static_cast<long>(a.w) * a.h < kMinOccluderArea) continue;
    // The largest few are kept, largest first.
    auto at = std::find_if(covers.begin(), covers.end(), [&](const SDL_Rect& r) {
      return static_cast<long>(r.w) * r.h < static_cast<long>(a.w) * a.h;
    });
    // The order by size means the entry dropped at the limit is the smallest. A lost cover only
    // means that more is drawn than needed.
    covers.insert(at, a);
    if (covers.size() > kMaxOccluders) covers.pop_back();
  }
  // Painting goes in recorded order, which blending depends on. The parts need no check of
  // drawDirect()'s result, because only operations that passed drawnDirectly() were cut.
  for (std::size_t i = 0; i < n; ++i) {
    if (shown[i].count == 0)
      run(ops_[i]);
    else
      for (int p = 0; p < shown[i].count; ++p) drawDirect(ops_[i], &parts_[shown[i].first + p]);
  }
  // The frame ends with no clip, so overlays and later immediate calls start on the full output.
  clipOn_ = false;
  if (sdlClipOn_ || clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
  sdlClipOn_ = sdlClipStale_ = false;
  clipped_ = false;
  ops_.clear();
  geometry_.clear();
}

void Renderer::run(const Op& op) {
  if (op.kind == Op::Kind::Clip) {
    clipOn_ = op.hasRect;
    if (clipOn_) clip_ = op.dst;
    // The clip is only noted here, and SDL is told when an operation really goes through it. Clips
    // around directly painted operations thus cost no SDL call.
    sdlClipStale_ = true;
    return;
  }
  if (direct_ && drawDirect(op)) return;
  if (sdlClipStale_) {
    SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
    sdlClipOn_ = clipOn_;
    sdlClipStale_ = false;
  }
  // SDL may queue this instead of painting it now. drawDirect() reads the flag and flushes before
  // it touches the pixels.
  sdlPending_ = true;
  switch (op.kind) {
    case Op::Kind::Clear:
      SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
      SDL_RenderClear(renderer_);
      break;
    case Op::Kind::Fill:
      SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
      // Opaque fills need no blending, which lets the software renderer fill rows directly.
      SDL_SetRenderDrawBlendMode(renderer_, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &op.dst);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      break;
    case Op::Kind::Copy:
    case Op::Kind::CopyEx:
      // The modulation stays on a texture between copies, so it is set each time.
      SDL_SetTextureColorMod(op.tex, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(op.tex, op.color.a);
      if (op.kind == Op::Kind::Copy)
        SDL_RenderCopy(renderer_, op.tex, op.hasSrc ? &op.src : nullptr, &op.dst);
      else
        SDL_RenderCopyEx(renderer_, op.tex, op.hasSrc ? &op.src : nullptr, &op.dst, op.angle, nullptr, op.flip);
      break;
    case Op::Kind::Geometry: {
      const Geometry& g = geometry_[op.geometry];
      // The vertices carry their own colours, so a tint left by an earlier copy of this texture is
      // reset first.
      if (op.tex) {
        SDL_SetTextureColorMod(op.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(op.tex, 255);
      }
      SDL_RenderGeometry(renderer_, op.tex, g.vertices.data(), static_cast<int>(g.vertices.size()),
                         g.indices.empty() ? nullptr : g.indices.data(), static_cast<int>(g.indices.size()));
      break;
    }
    case Op::Kind::Clip:
      break;
  }
}

bool Renderer::drawnDirectly(const Op& op) {
  if (op.kind == Op::Kind::Fill || op.kind == Op::Kind::Clear) return true;
  if (op.kind != Op::Kind::Copy) return false;
  // One-to-one copies of pixels we hold, neither tinted at draw time nor cut outside them.
  if (!op.pixels || packed(op.color) != kWhite) return false;
  // The source must have the size of the target and lie inside the surface, because the row copy
  // neither scales nor checks its bounds.
  const SDL_Rect src = op.hasSrc ? op.src : SDL_Rect{0, 0, op.pixels->w, op.pixels->h};
  return src.w == op.dst.w && src.h == op.dst.h && src.x >= 0 && src.y >= 0 && src.x + src.w <= op.pixels->w &&
         src.y + src.h <= op.pixels->h;
}

bool Renderer::drawDirect(const Op& op, const SDL_Rect* part) {
  // SDL's software renderer fills with non-temporal stores (the frame then leaves the cache
  // before the next operation blends over it) and blends through generic per-pixel code; these
  // loops of the same integer arithmetic are several times faster. Only for our own offscreen
  // surface, whose pixels we may write.
  if (!drawnDirectly(op)) return false;
  // Returning true means done, also when nothing was left to paint; false tells run() to use SDL.
  // `part` narrows the area further, for operations that flush() has cut.
  const SDL_Rect src = op.kind == Op::Kind::Copy && !op.hasSrc ? SDL_Rect{0, 0, op.pixels->w, op.pixels->h} : op.src;
  const SDL_Rect output{0, 0, surface_->w, surface_->h};
  SDL_Rect area = op.kind == Op::Kind::Clear ? output : intersect(op.dst, output);
  if (clipOn_ && op.kind != Op::Kind::Clear) area = intersect(area, clip_);  // a clear ignores the clip
  if (part) area = intersect(area, *part);
  if (emptyRect(area)) return true;
  // Needed to keep the order: operations still queued in SDL were recorded earlier and would
  // otherwise be painted over these pixels later.
  if (sdlPending_) {
    SDL_RenderFlush(renderer_);  // whatever SDL still holds is drawn first
    sdlPending_ = false;
  }
  auto rowOf = [](const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) + x;
  };
  const SDL_Color c = op.color;
  if (op.kind != Op::Kind::Copy) {
    const std::uint32_t argb = (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
                               (static_cast<std::uint32_t>(c.g) << 8) | c.b;
    for (int y = area.y; y < area.y + area.h; ++y) {
      if (!op.blend || op.kind == Op::Kind::Clear)
        PixelRows::fill(rowOf(surface_, area.x, y), area.w, argb);
      else
        PixelRows::blendFill(rowOf(surface_, area.x, y), area.w, c.r, c.g, c.b, c.a);
    }
    return true;
  }
  // Moves the source by as much as the target was cut. With the target at x 10, a source from 0
  // and a visible area from 25, reading starts at column 15.
  const int sx = src.x + area.x - op.dst.x, sy = src.y + area.y - op.dst.y;
  for (int y = 0; y < area.h; ++y) {
    std::uint32_t* to = rowOf(surface_, area.x, area.y + y);
    const std::uint32_t* from = rowOf(op.pixels, sx, sy + y);
    if (op.blend)
      PixelRows::blendCopy(to, from, area.w);
    else
      std::copy_n(from, area.w, to);
  }
  return true;
}

void Renderer::clear(Color c) {
  Op op{Op::Kind::Clear};
  op.color = toSdl(c);
  record(op);
}

void Renderer::fillRect(const SDL_FRect& r, Color c) {
  Op op{Op::Kind::Fill};
  op.color = toSdl(c);
  // An invisible fill is not recorded at all.
  if (op.color.a == 0) return;
  op.dst = snap(r);
  if (op.dst.w <= 0 || op.dst.h <= 0) return;
  // A fully opaque fill is marked as not blending, which also lets it hide operations beneath it.
  op.blend = op.color.a != 255;
  ++stats_.fills;
  record(op);
}

void Renderer::setClip(const SDL_Rect* r) {
  Op op{Op::Kind::Clip};
  op.hasRect = r != nullptr;
  if (r) op.dst = *r;
  // Remembers that some clip was set in this frame, even if it was removed again, so that flush()
  // resets SDL's clip at the end.
  clipped_ = clipped_ || r;
  // The clip at recording time, which outOfSight() needs. It is kept apart from clip_, the clip at
  // painting time. A new clip replaces the one before and is not intersected with it.
  recordClipOn_ = r != nullptr;
  if (r) recordClip_ = *r;
  record(op);
}

// Lets the draw methods stop before they bake anything. Outside a recording it answers false, and
// the painting itself does the clipping.
bool Renderer::outOfSight(const SDL_Rect& r) {
  if (!recording_) return false;
  SDL_Rect seen = intersect(r, {0, 0, width(), height()});
  if (recordClipOn_) seen = intersect(seen, recordClip_);
  if (!emptyRect(seen)) return false;
  ++stats_.skipped;
  return true;
}

void Renderer::copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst, SDL_Color mod, double angle,
                    SDL_RendererFlip flip) {
  if (!tex || dst.w <= 0 || dst.h <= 0) return;
  // Only an unturned, unflipped copy becomes a Copy, the kind that can be painted directly or hide
  // what is beneath it.
  Op op{angle == 0 && flip == SDL_FLIP_NONE ? Op::Kind::Copy : Op::Kind::CopyEx};
  op.tex = tex;
  op.color = mod;
  op.dst = dst;
  op.angle = angle;
  op.flip = flip;
  int sw = 0, sh = 0;
  if (src) {
    op.hasSrc = true;
    op.src = *src;
    sw = src->w;
    sh = src->h;
  } else {
    SDL_QueryTexture(tex, nullptr, nullptr, &sw, &sh);
  }
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(tex, &mode);
  // Needs both a texture that does not blend and a full alpha in the modulation.
  op.opaque = mode == SDL_BLENDMODE_NONE && mod.a == 255;
  op.blend = mode != SDL_BLENDMODE_NONE;
  // The user data is taken to be the surface set by holdPixels(). A texture given to an offscreen
  // renderer must therefore not carry user data of another kind.
  if (direct_ && (mode == SDL_BLENDMODE_NONE || mode == SDL_BLENDMODE_BLEND))
    op.pixels = static_cast<const SDL_Surface*>(SDL_GetTextureUserData(tex));
  ++stats_.copies;
  if (sw != dst.w || sh != dst.h) ++stats_.scaledCopies;
  if (packed(mod) != kWhite) ++stats_.modulatedCopies;
  record(op);
}

SDL_Texture* Renderer::bakedTexture(Baked& b, SDL_Color mod) {
  // Set before the checks, so an entry without pixels, such as a text whose font was not found,
  // also counts as used.
  b.lastUsed = frames_;
  if (!b.base) return nullptr;
  const std::uint32_t key = packed(mod);
  // The plain texture is kept beside the tinted one, so switching between white and one tint bakes
  // nothing anew.
  if (key == kWhite) {
    if (!b.plain) {
      b.plain = SDL_CreateTextureFromSurface(renderer_, b.base);
      if (!b.plain) return nullptr;
      SDL_SetTextureBlendMode(b.plain, b.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      holdPixels(b.plain, b.base);
      cachedBytes_ += bytesOf(b.base);
    }
    return b.plain;
  }
  // Only one tint is kept per entry. A fade therefore makes a new tinted copy at each step, but
  // does not rasterise the shape or text again.
  if (b.tinted && b.tint == key) return b.tinted;
  if (b.tinted) {
    // A copy recorded earlier in this frame may still need the old tint.
    if (recording_) {
      retired_.emplace_back(b.tinted, b.tintedPixels);
    } else {
      SDL_DestroyTexture(b.tinted);
      SDL_FreeSurface(b.tintedPixels);
    }
    // Cleared before the new copy is made, so a failure below leaves no pointer to a destroyed or
    // retired texture.
    b.tinted = nullptr;
    b.tintedPixels = nullptr;
    cachedBytes_ -= std::min(cachedBytes_, 2 * bytesOf(b.base));
  }
  SDL_Surface* s = tinted(b.base, mod);
  if (!s) return nullptr;
  b.tinted = SDL_CreateTextureFromSurface(renderer_, s);
  if (!b.tinted) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  // Kept as long as the texture, because holdPixels() lets drawDirect() read from this surface.
  b.tintedPixels = s;
  SDL_SetTextureBlendMode(b.tinted, SDL_BLENDMODE_BLEND);
  holdPixels(b.tinted, s);
  b.tint = key;
  cachedBytes_ += 2 * bytesOf(b.base);
  return b.tinted;
}

void Renderer::holdPixels(SDL_Texture* tex, SDL_Surface* pixels) {
  // Drawn straight from these pixels only when the texture holds the very same ones.
  Uint32 format = 0;
  // SDL may pick another format for the texture. The user data then stays unset, and copies go
  // through SDL.
  SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr);
  if (direct_ && format == SDL_PIXELFORMAT_ARGB8888 && pixels->format->format == SDL_PIXELFORMAT_ARGB8888 &&
      !SDL_MUSTLOCK(pixels))
    SDL_SetTextureUserData(tex, pixels);
}

Renderer::Baked* Renderer::shape(ShapeKind kind, int w, int h, SDL_Color rgb) {
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  // Kind in the top byte, then 24 bits of colour, then 16 bits each for width and height; the
  // clamp to 4096 keeps each size within its field. Alpha is not in the key, so callers pass
  // opaque colours.
  const std::uint64_t key = (static_cast<std::uint64_t>(kind) << 56) | (static_cast<std::uint64_t>(rgb.r) << 48) |
                            (static_cast<std::uint64_t>(rgb.g) << 40) | (static_cast<std::uint64_t>(rgb.b) << 32) |
                            (static_cast<std::uint64_t>(w) << 16) | static_cast<std::uint64_t>(h);
  Baked& b = shapes_[key];
  if (!b.base) {
    b.firstUsed = frames_;
    b.base = rasteriseShape(kind, w, h, rgb);
    if (!b.base) {
      // Takes out the empty entry that the lookup made.
      shapes_.erase(key);
      return nullptr;
    }
    cachedBytes_ += bytesOf(b.base);
  }
  b.lastUsed = frames_;
  return &b;
}

// Ignores the alpha of the colour. The texture belongs to the cache, and sweep() destroys it once
// it goes unused, so ask for it each time instead of keeping it.
SDL_Texture* Renderer::shapeTexture(ShapeKind kind, int w, int h, Color rgb) {
  if (kind == ShapeKind::Box || kind == ShapeKind::None) return nullptr;
  SDL_Color col = toSdl(rgb);
  col.a = 255;
  Baked* b = shape(kind, w, h, col);
  return b ? bakedTexture(*b, {255, 255, 255, 255}) : nullptr;
}

void Renderer::drawShape(ShapeKind kind, const SDL_FRect& r, Color c, const SDL_FRect* uv) {
  if (kind == ShapeKind::Box || kind == ShapeKind::None) {
    fillRect(r, c);
    return;
  }
  SDL_Color col = toSdl(c);
  if (col.a == 0) return;
  // The shape is baked opaque and the alpha goes in through the tint, so shapes that differ only
  // in alpha share one set of base pixels.
  const Uint8 alpha = col.a;
  col.a = 255;
  SDL_FRect full = r;
  if (uv && uv->w > 0 && uv->h > 0) {
    // `r` is only the visible part, and the full shape is worked out from it. With x 10, width 50
    // and a uv of 0.5 and 0.5, the whole is 100 wide and starts at -40, so rounded corners keep
    // their size in a partly filled bar.
    full.w = r.w / uv->w;
    full.h = r.h / uv->h;
    full.x = r.x - uv->x * full.w;
    full.y = r.y - uv->y * full.h;
  }
  const SDL_Rect whole = snap(full);
  if (whole.w <= 0 || whole.h <= 0) return;
  // Rows scrolled out of their list's view and things off the screen bake nothing.
  if (outOfSight(uv ? snap(r) : whole)) return;
  Baked* b = shape(kind, whole.w, whole.h, col);
  SDL_Texture* t = b ? bakedTexture(*b, {255, 255, 255, alpha}) : nullptr;
  if (!t) {
    // Without a texture a plain rect stands in for the shape.
    fillRect(r, c);
    return;
  }
  if (!uv) {
    const float radius = std::min({whole.w * 0.25f, whole.h * 0.25f, 24.0f});
    const int cr = static_cast<int>(std::ceil(radius));
    // A box of 200 by 60 has corners of 15, so the fills are 170 by 60 in the middle and 15 by 30
    // on either side. The radius must be at least half a pixel, since below that even the inside
    // is not fully covered. The fills are opaque and can hide what lies beneath.
    if (kind == ShapeKind::RoundBox && alpha == 255 && radius >= 0.5f && whole.w > 2 * cr && whole.h > 2 * cr) {
      // Only the four corners of a rounded box are partly covered: the cross between them is a
      // plain fill, far cheaper than blending every pixel of a large card.
      const int x = whole.x, y = whole.y, w = whole.w, h = whole.h;
      SDL_Color fill = col;
      fill.a = alpha;
      auto fillPart = [&](SDL_Rect r) {
        Op op{Op::Kind::Fill};
        op.color = fill;
        op.dst = r;
        op.blend = alpha != 255;
        ++stats_.fills;
        record(op);
      };
      fillPart({x + cr, y, w - 2 * cr, h});
      fillPart({x, y + cr, cr, h - 2 * cr});
      fillPart({x + w - cr, y + cr, cr, h - 2 * cr});
      for (const SDL_Point c : {SDL_Point{0, 0}, SDL_Point{w - cr, 0}, SDL_Point{0, h - cr}, SDL_Point{w - cr, h - cr}}) {
        const SDL_Rect src{c.x, c.y, cr, cr};
        copy(t, &src, {x + c.x, y + c.y, cr, cr}, kOpaqueWhite);
      }
      return;
    }
    copy(t, nullptr, whole, kOpaqueWhite);
    return;
  }
  // The part is cut from the whole shape at the same whole pixels, so it is copied one to one.
  SDL_Rect part = snap(r);
  // Rounding can put the part a pixel outside the whole, where there is nothing to copy, so it is
  // cut to it first.
  const int x0 = std::max(part.x, whole.x), y0 = std::max(part.y, whole.y);
  const int x1 = std::min(part.x + part.w, whole.x + whole.w), y1 = std::min(part.y + part.h, whole.y + whole.h);
  if (x1 <= x0 || y1 <= y0) return;
  const SDL_Rect src{x0 - whole.x, y0 - whole.y, x1 - x0, y1 - y0};
  copy(t, &src, {x0, y0, x1 - x0, y1 - y0}, kOpaqueWhite);
}

SDL_Texture* Renderer::spriteTexture(const SpriteRef& sprite, int* w, int* h) {
  SDL_Surface* s = Sprites::surface(sprite);
  if (!s) return nullptr;
  // Holds the full picture per path until the renderer is destroyed; sweep() does not visit this
  // map. A failed creation leaves null in it and is tried again on the next call.
  SDL_Texture*& t = sprites_[sprite.path];
  if (!t) {
    t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  if (w) *w = s->w;
  if (h) *h = s->h;
  return t;
}

Renderer::Baked* Renderer::picture(const SpriteRef& sprite, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) {
  std::string key;
  key.reserve(sprite.path.size() + 48);
  key.append(sprite.path);
  // The separator keeps neighbouring numbers apart: 1 and 23 must not give the same key as 12 and
  // 3.
  for (int v : {src.x, src.y, src.w, src.h, w, h, static_cast<int>(flip)}) {
    key.push_back('\x1f');
    key.append(std::to_string(v));
  }
  if (auto it = pictures_.find(key); it != pictures_.end()) {
    it->second.lastUsed = frames_;
    return &it->second;
  }
  SDL_Surface* pic = Sprites::surface(sprite);
  // On null, drawSprite() lets SDL scale the picture while drawing instead.
  if (!pic || w > 4096 || h > 4096) return nullptr;
  SDL_Surface* out = newSurface(w, h);
  if (!out) return nullptr;
  // The picture's pixels at the drawn size, sampled as SDL's own scaled copy samples them.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(pic, &mode);
  // Without this the blit would blend onto the empty target instead of copying colour and alpha as
  // they are. The old mode is put back because the surface belongs to Sprites.
  SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_NONE);
  SDL_Rect from = src, to{0, 0, w, h};
  if (from.w == w && from.h == h)
    SDL_BlitSurface(pic, &from, out, &to);
  else
    SDL_BlitScaled(pic, &from, out, &to);
  SDL_SetSurfaceBlendMode(pic, mode);
  mirror(out, flip);
  // A single pixel that is not fully opaque makes the whole picture blend. An opaque one is copied
  // without blending and can hide operations beneath it.
  bool opaque = true;
  for (int y = 0; y < out->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < out->w; ++x)
      if ((row[x] >> 24) != 255) {
        opaque = false;
        break;
      }
  }
  Baked& b = pictures_[key];
  b.base = out;
  b.opaque = opaque;
  // Equal first and last frames mark the entry as used once, so sweep() drops it early unless a
  // later frame draws it again.
  b.firstUsed = b.lastUsed = frames_;
  cachedBytes_ += bytesOf(out);
  return &b;
}

void Renderer::drawSprite(const SpriteRef& sprite, const SDL_FRect& dst, Color c, double angle,
                          SDL_RendererFlip flip, const SDL_FRect* uv) {
  SDL_Surface* pic = Sprites::surface(sprite);
  if (!pic) {
    ShapeKind k = sprite.shape();
    // A sprite without a picture is drawn as its shape, or as a box when it names none.
    drawShape(k == ShapeKind::None ? ShapeKind::Box : k, dst, c, uv);
    return;
  }
  const SDL_Color col = toSdl(c);
  if (col.a == 0) return;
  const int tw = pic->w, th = pic->h;
  SDL_Rect src{0, 0, tw, th};
  if (uv) {
    src = {static_cast<int>(std::lround(uv->x * tw)), static_cast<int>(std::lround(uv->y * th)),
           std::max(1, static_cast<int>(std::lround(uv->w * tw))),
           std::max(1, static_cast<int>(std::lround(uv->h * th)))};
    // Keeps at least one pixel inside the picture: on 64 pixels a uv.x of 1 gives column 64, which
    // becomes 63, and the width is then cut to 1.
    src.x = std::clamp(src.x, 0, tw - 1);
    src.y = std::clamp(src.y, 0, th - 1);
    src.w = std::min(src.w, tw - src.x);
    src.h = std::min(src.h, th - src.y);
  }
  if (angle != 0) {
    // Turned pictures are rare (world sprites): SDL turns them as it copies.
    drawTexture(spriteTexture(sprite), &src, dst, c, angle, flip);
    return;
  }
  const SDL_Rect d = snap(dst);
  if (d.w <= 0 || d.h <= 0 || outOfSight(d)) return;
  Baked* b = picture(sprite, src, d.w, d.h, flip);
  if (!b) {
    drawTexture(spriteTexture(sprite), &src, dst, c, angle, flip);
    return;
  }
  // The colour is already baked into the texture, so the copy itself carries no tint and can be
  // painted directly.
  copy(bakedTexture(*b, col), nullptr, d, kOpaqueWhite);
}

void Renderer::drawTexture(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, Color c, double angle,
                           SDL_RendererFlip flip) {
  if (!tex) return;
  const SDL_Color col = toSdl(c);
  if (col.a == 0) return;
  SDL_Rect d = snap(dst);
  if (src && angle == 0) {
    // A copy of the source's own size stays one to one whatever the rounding of its corner.
    if (std::fabs(dst.w - src->w) < 0.5f) d.w = src->w;
    if (std::fabs(dst.h - src->h) < 0.5f) d.h = src->h;
  } else if (!src) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (std::fabs(dst.w - tw) < 0.5f) d.w = tw;
    if (std::fabs(dst.h - th) < 0.5f) d.h = th;
  }
  copy(tex, src, d, col, angle, flip);
}

void Renderer::drawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>* indices) {
  if (vertices.empty()) return;
  Op op{Op::Kind::Geometry};
  op.tex = tex;
  // An index rather than a pointer, because geometry_ may move its elements as it grows. The
  // vertices are copied, so the caller may reuse its vectors at once.
  op.geometry = geometry_.size();
  geometry_.push_back({vertices, indices ? *indices : std::vector<int>{}});
  if (recording_) {
    ops_.push_back(op);
  } else {
    run(op);
    geometry_.pop_back();
  }
}

void Renderer::fillGradient(const SDL_FRect& r, const std::vector<GradientStop>& stopsIn) {
  if (stopsIn.empty()) return;
  const SDL_Rect d = snap(r);
  if (d.w <= 0 || d.h <= 0 || outOfSight(d)) return;
  if (d.w > 4096 || d.h > 4096) return;
  std::vector<GradientStop> stops = stopsIn;
  // A stable sort keeps stops at the same height in the order given, which makes a hard colour
  // edge between them well defined.
  std::stable_sort(stops.begin(), stops.end(), [](const GradientStop& a, const GradientStop& b) { return a.y < b.y; });
  bool anyVisible = false;
  for (const auto& s : stops) anyVisible = anyVisible || s.color.a > 0;
  if (!anyVisible) return;
  // Keyed by the size and the stops relative to the drawn rect (in eighths of a pixel), so a
  // moving rect of unchanged colours keeps its pixels.
  std::string key = "\x1egradient";
  for (int v : {d.w, d.h}) {
    key.push_back('\x1f');
    key.append(std::to_string(v));
  }
  for (const auto& s : stops) {
    key.push_back('\x1f');
    // A stop at 120.25 in a rect that starts at 100 is written as 162, which is 20.25 times 8.
    key.append(std::to_string(static_cast<long>(std::lround((s.y - static_cast<float>(d.y)) * 8))));
    key.push_back(':');
    key.append(std::to_string(packed(s.color)));
  }
  Baked* b = nullptr;
  if (auto it = pictures_.find(key); it != pictures_.end()) {
    b = &it->second;
  } else {
    SDL_Surface* out = newSurface(d.w, d.h);
    if (!out) return;
    bool opaque = true;
    for (int y = 0; y < d.h; ++y) {
      // The colour is taken at the middle of the pixel row.
      const float yc = static_cast<float>(d.y + y) + 0.5f;
      SDL_Color c = stops.front().color;
      if (yc >= stops.back().y) {
        c = stops.back().color;
      } else if (yc > stops.front().y) {
        // The scan cannot run past the end, because this branch is reached only when yc lies
        // before the last stop.
        std::size_t i = 1;
        while (stops[i].y < yc) ++i;
        const GradientStop &a = stops[i - 1], &z = stops[i];
        // Between stops at 0 and 100, a row centre of 25.5 gives 0.255, so a channel going from 0
        // to 200 becomes 51.
        const float t = z.y > a.y ? (yc - a.y) / (z.y - a.y) : 1.0f;
        auto mixed = [t](Uint8 from, Uint8 to) {
          return static_cast<Uint8>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
        };
        c = {mixed(a.color.r, z.color.r), mixed(a.color.g, z.color.g), mixed(a.color.b, z.color.b),
             mixed(a.color.a, z.color.a)};
      }
      opaque = opaque && c.a == 255;
      const std::uint32_t px = (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
                               (static_cast<std::uint32_t>(c.g) << 8) | c.b;
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
      std::fill(row, row + d.w, px);
    }
    Baked& made = pictures_[key];
    made.base = out;
    made.opaque = opaque;
    made.firstUsed = frames_;
    cachedBytes_ += bytesOf(out);
    b = &made;
  }
  b->lastUsed = frames_;
  if (SDL_Texture* t = bakedTexture(*b, kOpaqueWhite)) copy(t, nullptr, d, kOpaqueWhite);
}

Renderer::TextImage Renderer::text(std::string_view utf8, int pixelSize, Color rgba, int wrapWidth, int lineAlign,
                                   const void* owner) {
  if (utf8.empty()) return {};
  SDL_Color col = toSdl(rgba);
  // Alpha is left out of the key and applied by bakedTexture(), so a fading text is not rasterised
  // again.
  const Uint8 alpha = col.a;
  col.a = 255;
  std::string key;
  key.reserve(utf8.size() + 24);
  key.append(utf8);
  key.push_back('\x1f');
  key.push_back(static_cast<char>(col.r));
  key.push_back(static_cast<char>(col.g));
  key.push_back(static_cast<char>(col.b));
  key.append(std::to_string(pixelSize));
  key.push_back('/');
  key.append(std::to_string(wrapWidth));
  key.push_back('/');
  key.push_back(static_cast<char>('0' + std::clamp(lineAlign, 0, 2)));
  if (owner) {
    // Remembers which text each owner showed last. When that changes, the old entry is marked and
    // goes after two unused frames instead of waiting for a full sweep.
    std::string& shown = shownBy_[owner];
    if (shown != key) {
      if (auto old = texts_.find(shown); old != texts_.end()) old->second.superseded = true;
      shown = key;
    }
  }
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    // Drawing the text again, by this owner or another, takes the mark back.
    it->second.superseded = false;
  } else {
    Baked entry;
    entry.firstUsed = frames_;
    // Without a font the entry is still stored, with no pixels, so the font is not asked for again
    // on each draw while the entry is cached.
    if (TTF_Font* font = Fonts::get(pixelSize)) {
      std::string s(utf8);
      bool multiline = s.find('\n') != std::string::npos;
      // The text is measured first, and one that fits takes the single-line path, where lineAlign
      // has no effect. A wrapWidth of 0 breaks only at newlines.
      if (!multiline && wrapWidth > 0) {
        int w = 0, h = 0;
        multiline = TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 && w > wrapWidth;
      }
      if (multiline) {
        // The font keeps its alignment between calls, so it is set before each wrapped rendering.
        TTF_SetFontWrappedAlign(font, lineAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                      : lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
      }
      SDL_Surface* surf = multiline ? TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), col, std::max(wrapWidth, 0))
                                    : TTF_RenderUTF8_Blended(font, s.c_str(), col);
      ++rasterizations_;
      // The tinting and the direct painting read pixels as ARGB words, so any other format is
      // converted. If that fails, the entry has no pixels.
      if (surf && surf->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surf);
        surf = converted;
      }
      entry.base = surf;
      cachedBytes_ += bytesOf(surf);
    }
    it = texts_.emplace(std::move(key), entry).first;
  }
  Baked& b = it->second;
  TextImage image;
  image.texture = bakedTexture(b, {255, 255, 255, alpha});
  if (b.base) {
    image.w = b.base->w;
    image.h = b.base->h;
  }
  return image;
}

void Renderer::sweep() {
  const bool full = frames_ - sweptAt_ >= kSweepEvery;
  if (full) sweptAt_ = frames_;
  auto drop = [this, full](auto& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
      const Baked& b = it->second;
      const long unused = frames_ - b.lastUsed;
      // A text drawn only in frame 10 goes at the end of frame 12. One drawn in frames 10 and 11
      // stays until a full sweep finds it unused for more than 120 frames, unless it is superseded
      // or the budget below is exceeded.
      if (((b.lastUsed == b.firstUsed || b.superseded) && unused >= kKeepOnceUsed) || (full && unused > kKeepFrames)) {
        release(it->second);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  drop(texts_);
  drop(shapes_);
  drop(pictures_);
  if (full)
    std::erase_if(shownBy_, [this](const auto& e) { return !texts_.contains(e.second); });
  if (cachedBytes_ <= kCacheBudget) return;
  // The budget is room beyond what this frame drew: a frame of the game scene draws more than
  // the budget alone, and a budget below that dropped every entry the frame did not draw, so a
  // breathing picture was scaled anew in every frame instead of keeping its few sizes.
  std::size_t drawn = 0;
  auto count = [this, &drawn](const auto& cache) {
    for (const auto& [k, b] : cache)
      if (b.lastUsed >= frames_) drawn += bytesOf(b.base) * ((b.plain ? 2 : 1) + (b.tinted ? 2 : 0));
  };
  count(texts_);
  count(shapes_);
  count(pictures_);
  const std::size_t budget = drawn + kCacheBudget;
  if (cachedBytes_ <= budget) return;
  // Over the budget (many changing texts, a scaling picture): drop the least recently used
  // entries, never one this frame drew.
  struct Entry {
    long lastUsed;
    int cache;
    // Points at the key inside the map itself, so the maps must not move their keys when another
    // entry is erased.
    const void* key;
  };
  std::vector<Entry> all;
  for (auto& [k, b] : texts_) all.push_back({b.lastUsed, 0, &k});
  for (auto& [k, b] : shapes_) all.push_back({b.lastUsed, 1, &k});
  for (auto& [k, b] : pictures_) all.push_back({b.lastUsed, 2, &k});
  std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
  for (const Entry& e : all) {
    // Trims to three quarters of the allowance, so that a few new entries do not start the
    // trimming again at once. If the frame drew 10 MiB, trimming starts above 18 MiB and stops at
    // 16. The order by age means the first entry of this frame ends the loop.
    if (cachedBytes_ <= drawn + kCacheBudget * 3 / 4 || e.lastUsed >= frames_) break;
    if (e.cache == 0) {
      auto it = texts_.find(*static_cast<const std::string*>(e.key));
      // Erasing alone would leak, because Baked does not free its surfaces and textures; release()
      // must come first.
      release(it->second);
      texts_.erase(it);
    } else if (e.cache == 1) {
      auto it = shapes_.find(*static_cast<const std::uint64_t*>(e.key));
      release(it->second);
      shapes_.erase(it);
    } else {
      auto it = pictures_.find(*static_cast<const std::string*>(e.key));
      release(it->second);
      pictures_.erase(it);
    }
  }
}

// Draws a frame put off by renderFrame() first. A point outside the output or a failed read gives
// transparent black.
SDL_Color Renderer::readPixel(int x, int y) {
  drawIfStale();
  SDL_Color out{0, 0, 0, 0};
  if (x < 0 || y < 0 || x >= width() || y >= height()) return out;
  SDL_Rect r{x, y, 1, 1};
  // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order, so they can
  // be taken by index.
  Uint8 px[4] = {};
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4) == 0) out = {px[0], px[1], px[2], px[3]};
  return out;
}

// The caller owns the returned surface and must free it. Null means it could not be made or the
// frame could not be read.
SDL_Surface* Renderer::capture() {
  drawIfStale();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    Log::error(std::string("Cannot read the frame: ") + SDL_GetError());
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace eng
