#include "engine/render/Renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/Sprites.h"
#include "engine/render/Window.h"
#include "engine/render/WorldPass.h"

namespace eng {

namespace {

Renderer* g_current = nullptr;
void (*g_uiPass)(Renderer&) = nullptr;

constexpr long kTextKeepFrames = 120;  // a text unused this long is dropped

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

void tint(SDL_Texture* tex, Color c) {
  SDL_Color s = toSdl(c);
  SDL_SetTextureColorMod(tex, s.r, s.g, s.b);
  SDL_SetTextureAlphaMod(tex, s.a);
}

// Coverage (0..1) of pixel (x, y) by a rounded box of w × h with corner radius r.
float roundBoxCoverage(float x, float y, float w, float h, float r) {
  float cx = std::clamp(x, r, w - r);
  float cy = std::clamp(y, r, h - r);
  float d = std::hypot(x - cx, y - cy);
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

}  // namespace

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                               SDL_PIXELFORMAT_ARGB8888);
  if (!r->surface_) {
    Log::error(std::string("Cannot make the offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  if (!r->renderer_) {
    Log::error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    return nullptr;
  }
  r->init();
  return r;
}

std::unique_ptr<Renderer> Renderer::createWindowed(const std::string& title, int width, int height) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->window_ = std::make_unique<Window>(title, width, height);
  if (!r->window_->valid()) return nullptr;
  r->renderer_ = SDL_CreateRenderer(r->window_->sdlWindow(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_->sdlWindow(), -1, SDL_RENDERER_SOFTWARE);
  if (!r->renderer_) {
    Log::error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  r->init();
  return r;
}

void Renderer::init() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  g_current = this;
}

Renderer::~Renderer() {
  if (g_current == this) g_current = nullptr;
  for (auto& [k, t] : sprites_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, e] : texts_)
    if (e.image.texture) SDL_DestroyTexture(e.image.texture);
  for (auto& [k, t] : shapes_)
    if (t) SDL_DestroyTexture(t);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

Renderer* Renderer::current() { return g_current; }

void Renderer::setUiPass(void (*pass)(Renderer&)) { g_uiPass = pass; }

SDL_Window* Renderer::sdlWindow() const { return window_ ? window_->sdlWindow() : nullptr; }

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

void Renderer::renderFrame() {
  WorldPass::draw(*this);
  if (g_uiPass) g_uiPass(*this);
  for (auto& overlay : overlays_) overlay();
  SDL_RenderPresent(renderer_);
  ++frames_;
  if (frames_ % 60 == 0) sweepTexts();
}

void Renderer::clear(Color c) {
  SDL_Color s = toSdl(c);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  SDL_RenderClear(renderer_);
}

void Renderer::fillRect(const SDL_FRect& r, Color c) {
  SDL_Color s = toSdl(c);
  if (s.a == 0) return;
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  // Opaque fills need no blending, which lets the software renderer fill rows directly.
  SDL_SetRenderDrawBlendMode(renderer_, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFillRectF(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* Renderer::shapeTexture(ShapeKind kind, int w, int h, Color rgb) {
  if (kind == ShapeKind::Box || kind == ShapeKind::None) return nullptr;
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  SDL_Color col = toSdl(rgb);
  std::uint64_t key = (static_cast<std::uint64_t>(kind) << 56) | (static_cast<std::uint64_t>(col.r) << 48) |
                      (static_cast<std::uint64_t>(col.g) << 40) | (static_cast<std::uint64_t>(col.b) << 32) |
                      (static_cast<std::uint64_t>(w) << 16) | static_cast<std::uint64_t>(h);
  if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
  if (shapes_.size() > 512) {
    for (auto& [k, t] : shapes_) SDL_DestroyTexture(t);
    shapes_.clear();
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  float r = kind == ShapeKind::Circle ? std::min(w, h) * 0.5f : std::min({w * 0.25f, h * 0.25f, 24.0f});
  auto* px = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float cov;
      if (kind == ShapeKind::Circle) {
        float dx = (x + 0.5f) - w * 0.5f, dy = (y + 0.5f) - h * 0.5f;
        cov = std::clamp(r - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
      } else {
        cov = roundBoxCoverage(x + 0.5f, y + 0.5f, float(w), float(h), r);
      }
      Uint8* p = px + y * s->pitch + x * 4;
      p[0] = col.r;
      p[1] = col.g;
      p[2] = col.b;
      p[3] = static_cast<Uint8>(std::lround(cov * 255));
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  shapes_[key] = t;
  return t;
}

void Renderer::drawShape(ShapeKind kind, const SDL_FRect& r, Color c, const SDL_FRect* uv) {
  if (kind == ShapeKind::Box || kind == ShapeKind::None) {
    fillRect(r, c);
    return;
  }
  float fullW = uv && uv->w > 0 ? r.w / uv->w : r.w;
  float fullH = uv && uv->h > 0 ? r.h / uv->h : r.h;
  int tw = static_cast<int>(std::lround(fullW)), th = static_cast<int>(std::lround(fullH));
  SDL_Texture* t = shapeTexture(kind, tw, th, c);
  if (!t) {
    fillRect(r, c);
    return;
  }
  const Color alphaOnly{1, 1, 1, c.a};
  if (uv) {
    SDL_Rect src{static_cast<int>(std::lround(uv->x * tw)), static_cast<int>(std::lround(uv->y * th)),
                 std::max(1, static_cast<int>(std::lround(uv->w * tw))),
                 std::max(1, static_cast<int>(std::lround(uv->h * th)))};
    drawTexture(t, &src, r, alphaOnly);
  } else {
    drawTexture(t, nullptr, r, alphaOnly);
  }
}

SDL_Texture* Renderer::spriteTexture(const SpriteRef& sprite, int* w, int* h) {
  SDL_Surface* s = Sprites::surface(sprite);
  if (!s) return nullptr;
  SDL_Texture*& t = sprites_[sprite.path];
  if (!t) {
    t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  if (w) *w = s->w;
  if (h) *h = s->h;
  return t;
}

void Renderer::drawSprite(const SpriteRef& sprite, const SDL_FRect& dst, Color c, double angle,
                          SDL_RendererFlip flip, const SDL_FRect* uv) {
  int tw = 0, th = 0;
  SDL_Texture* t = spriteTexture(sprite, &tw, &th);
  if (!t) {
    ShapeKind k = sprite.shape();
    drawShape(k == ShapeKind::None ? ShapeKind::Box : k, dst, c, uv);
    return;
  }
  if (uv) {
    SDL_Rect src{static_cast<int>(std::lround(uv->x * tw)), static_cast<int>(std::lround(uv->y * th)),
                 std::max(1, static_cast<int>(std::lround(uv->w * tw))),
                 std::max(1, static_cast<int>(std::lround(uv->h * th)))};
    drawTexture(t, &src, dst, c, angle, flip);
  } else {
    drawTexture(t, nullptr, dst, c, angle, flip);
  }
}

void Renderer::drawTexture(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, Color c, double angle,
                           SDL_RendererFlip flip) {
  if (!tex || c.a <= 0) return;
  tint(tex, c);
  if (angle == 0 && flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(renderer_, tex, src, &dst);
  else
    SDL_RenderCopyExF(renderer_, tex, src, &dst, angle, nullptr, flip);
}

void Renderer::drawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>* indices) {
  if (vertices.empty()) return;
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()),
                     indices ? indices->data() : nullptr, indices ? static_cast<int>(indices->size()) : 0);
}

Renderer::TextImage Renderer::text(std::string_view utf8, int pixelSize, Color rgb, int wrapWidth, int lineAlign) {
  if (utf8.empty()) return {};
  SDL_Color col = toSdl(rgb);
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
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frames_;
    return it->second.image;
  }
  TextEntry entry;
  entry.lastUsed = frames_;
  if (TTF_Font* font = Fonts::get(pixelSize)) {
    std::string s(utf8);

    bool multiline = s.find('\n') != std::string::npos;
    if (!multiline && wrapWidth > 0) {
      int w = 0, h = 0;
      multiline = TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 && w > wrapWidth;
    }
    if (multiline) {
      TTF_SetFontWrappedAlign(font, lineAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                    : lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                     : TTF_WRAPPED_ALIGN_LEFT);
    }
    SDL_Surface* surf = multiline ? TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), col, std::max(wrapWidth, 0))
                                  : TTF_RenderUTF8_Blended(font, s.c_str(), col);
    ++rasterizations_;
    if (surf) {
      entry.image.texture = SDL_CreateTextureFromSurface(renderer_, surf);
      entry.image.w = surf->w;
      entry.image.h = surf->h;
      if (entry.image.texture) SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(surf);
    }
  }
  texts_.emplace(std::move(key), entry);
  return entry.image;
}

void Renderer::sweepTexts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frames_ - it->second.lastUsed > kTextKeepFrames) {
      if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Color Renderer::readPixel(int x, int y) {
  SDL_Color out{0, 0, 0, 0};
  if (x < 0 || y < 0 || x >= width() || y >= height()) return out;
  SDL_Rect r{x, y, 1, 1};
  Uint8 px[4] = {};
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4) == 0) out = {px[0], px[1], px[2], px[3]};
  return out;
}

SDL_Surface* Renderer::capture() {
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
