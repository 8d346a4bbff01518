/*
 * Keeps a process-wide list of named point graphs and turns them into CSV text and PNG line
 * charts. Points arrive through the two add() overloads, which create graphs and series on demand
 * in one shared list; graphs(), find() and writeAll() read that same list. The PNG path first
 * chooses a linear or log axis, then takes range() with that choice, and scales points and labels
 * from the result. Charts are drawn by software into an SDL surface, so no window or renderer is
 * involved. Nothing here takes a lock, so calls must not overlap between threads.
 */
#include "engine/render/DebugPlot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/Fonts.h"

namespace eng {
namespace {

std::vector<PlotGraph>& store() {
  // Built on the first call, so code that runs during static initialisation can already use the
  // list.
  static std::vector<PlotGraph> graphs;
  return graphs;
}

// The flag exists for its initialiser: running it at start-up registers the hook that empties the
// list on an engine reset.
const bool g_resetHook = [] {
  Engine::addResetHook([] { store().clear(); });
  return true;
}();

// Finds by linear search and appends an empty graph when the name is new. The reference points
// into a vector, so it holds only until another graph is appended or the list is cleared.
PlotGraph& graphNamed(std::string_view name) {
  auto& graphs = store();
  for (auto& g : graphs)
    if (g.name == name) return g;
  graphs.push_back(PlotGraph{std::string(name), {}});
  return graphs.back();
}

// A graph's name becomes a file name: plain names only, so no name reaches outside the folder.
bool plainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The parameter is unsigned char because std::isalnum is undefined for negative values, which
  // bytes above 127 would be as plain char.
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == ' ' || c == '.';
  });
}

// Values that span more than four decades, all above zero, are drawn on a log10 axis: a linear
// one would show a flat line and one spike.
bool wantsLogAxis(const PlotGraph& g) {
  // With hi starting at 0, a graph without finite values ends up linear.
  float lo = std::numeric_limits<float>::max(), hi = 0;
  for (const auto& s : g.series)
    for (const Vec2 p : s.points) {
      if (!std::isfinite(p.y)) continue;
      // Zero and negative values have no logarithm, so a single one keeps the whole graph linear.
      if (p.y <= 0) return false;
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
    }
  // Values from 0.01 to 50 have a ratio of 5000 and stay linear; from 0.001 to 50 the ratio is
  // 50000 and the axis becomes logarithmic.
  return hi > 0 && hi / lo > 1e4f;
}

float axisY(float y, bool log) { return log ? std::log10(y) : y; }

// Pixels of an RGBA32 surface, clipped to it.
class Canvas {
 public:
  explicit Canvas(SDL_Surface* s) : s_(s) {}
  void pixel(int x, int y, Uint32 c) {
    if (x < 0 || y < 0 || x >= s_->w || y >= s_->h) return;
    // The pitch is in bytes and may include padding, so the row step is pitch / 4 pixels and not
    // the width.
    static_cast<Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x] = c;
  }
  // Bresenham's line for all directions: dy is kept negative and err decides which axis steps
  // next. From (0,0) to (3,1), err starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
  void line(int x0, int y0, int x1, int y1, Uint32 c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      pixel(x0, y0, c);
      pixel(x0, y0 + 1, c);  // two pixels thick: legible when the PNG is scaled down
      // Tested after drawing, so a line whose ends coincide still leaves a mark.
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
  void fill(int x, int y, int w, int h, Uint32 c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s_, &r, c);
  }
  // Text with its top-left corner at (x, y); nothing when no font is found.
  void text(const std::string& t, int x, int y, SDL_Color color, bool alignRight = false) {
    TTF_Font* font = Fonts::get(14);
    if (!font || t.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, t.c_str(), color);
    if (!rendered) return;
    // With alignRight, x is the right edge, so the rendered width is subtracted.
    SDL_Rect at{alignRight ? x - rendered->w : x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, s_, &at);
    SDL_FreeSurface(rendered);
  }
  Uint32 rgb(Color c) const {
    // Clamped before the cast, since converting an out-of-range float to Uint8 is undefined;
    // adding 0.5 rounds to nearest, so 0.5 becomes 128.
    auto u8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return SDL_MapRGBA(s_->format, u8(c.r), u8(c.g), u8(c.b), 255);
  }

 private:
  SDL_Surface* s_;
};

std::string number(float v) {
  char buf[32];
  // Four significant digits, in the CSV as well as in the labels: 1234567 is written as 1.235e+06.
  std::snprintf(buf, sizeof buf, "%.4g", static_cast<double>(v));
  return buf;
}

}  // namespace

void DebugPlot::add(std::string_view graph, float x, float y) {
  PlotGraph& g = graphNamed(graph);
  // The series stays unnamed: writeCsv() then uses the graph's name and writePng() gives it no
  // legend row.
  if (g.series.empty()) g.series.push_back(PlotSeries{"", seriesColor(0), {}});
  g.series.front().points.push_back({x, y});
}

void DebugPlot::add(std::string_view graph, int index, const std::vector<std::string>& legend, int colorIndex,
                    float x, float y) {
  // Checked before the lookup, so a negative index doesn't create an empty graph.
  if (index < 0) return;
  PlotGraph& g = graphNamed(graph);
  // Missing series up to the index are filled in empty: index 3 on a new graph makes series 0 to
  // 3, and 0 to 2 stay without a name until they get a point.
  const auto i = static_cast<std::size_t>(index);
  while (g.series.size() <= i) g.series.push_back(PlotSeries{});
  PlotSeries& s = g.series[i];
  // Name and colour are fixed by the first point; a different legend or colorIndex in later calls
  // has no effect.
  if (s.points.empty()) {
    s.name = i < legend.size() ? legend[i] : std::to_string(index);
    s.color = seriesColor(colorIndex);
  }
  s.points.push_back({x, y});
}

const std::vector<PlotGraph>& DebugPlot::graphs() { return store(); }

PlotRange DebugPlot::range(const PlotGraph& g, bool logY) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  // Starts inverted so that the first finite point sets both ends; if none comes, minX stays above
  // maxX and the default range is used.
  PlotRange r{inf, -inf, inf, -inf};
  for (const auto& s : g.series)
    for (Vec2 p : s.points) {
      p.y = axisY(p.y, logY);
      // Checked after the log conversion, which turns zero into minus infinity and negative values
      // into NaN; both are left out of the extent.
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      r.minX = std::min(r.minX, p.x);
      r.maxX = std::max(r.maxX, p.x);
      r.minY = std::min(r.minY, p.y);
      r.maxY = std::max(r.maxY, p.y);
    }
  if (r.minX > r.maxX) r = PlotRange{};
  // A flat x extent grows to the right and a flat y extent grows both ways, so a single point (3,
  // 3) gives x 3..4 and y 2.5..3.5, with the value at mid-height.
  if (r.maxX - r.minX < 1e-6f) r.maxX = r.minX + 1;
  if (r.maxY - r.minY < 1e-6f) {
    r.minY -= 0.5f;
    r.maxY += 0.5f;
  }
  return r;
}

// The pointer refers into the shared list; adding a new graph or clearing invalidates it.
const PlotGraph* DebugPlot::find(std::string_view graph) {
  for (const auto& g : store())
    if (g.name == graph) return &g;
  return nullptr;
}

void DebugPlot::clear() { store().clear(); }

Color DebugPlot::seriesColor(int index) {
  // Golden-angle hues at two lightness levels: neighbours differ, and 30 indexes stay apart.
  const float h = std::fmod(static_cast<float>(index) * 137.508f, 360.0f) / 60.0f;
  const float v = index % 2 == 0 ? 0.95f : 0.75f, sat = 0.75f;
  const float c = v * sat, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

bool DebugPlot::writeCsv(const PlotGraph& graph, const std::string& file, std::string& error) {
  std::ofstream out(file, std::ios::trunc);
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  out << "series,x,y\n";
  for (std::size_t i = 0; i < graph.series.size(); ++i) {
    std::string name = graph.series[i].name.empty() ? graph.name : graph.series[i].name;
    // Fields are written without quotes, so a comma in a name would shift the columns.
    std::replace(name.begin(), name.end(), ',', ' ');
    for (const Vec2 p : graph.series[i].points) out << name << ',' << number(p.x) << ',' << number(p.y) << '\n';
  }
  // Closing flushes the buffer, so a write that fails only then still shows in the check below.
  out.close();
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

bool DebugPlot::writePng(const PlotGraph& graph, const std::string& file, std::string& error) {
  constexpr int W = 960, H = 540, left = 110, right = 200, top = 40, bottom = 40;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
    return false;
  }
  Canvas canvas(surface);
  canvas.fill(0, 0, W, H, canvas.rgb({0.08f, 0.09f, 0.12f, 1}));
  // The plot area is 650 by 460 pixels; the left margin holds the y labels and the right one the
  // legend.
  const int pw = W - left - right, ph = H - top - bottom;
  canvas.fill(left, top, pw, ph, canvas.rgb({0.12f, 0.13f, 0.17f, 1}));
  const Uint32 axis = canvas.rgb({0.6f, 0.6f, 0.65f, 1});
  canvas.line(left, top + ph, left + pw, top + ph, axis);
  canvas.line(left, top, left, top + ph, axis);

  // The same flag goes to range(), the points and the labels; mixing them would place points off
  // their axis.
  const bool log = wantsLogAxis(graph);
  const PlotRange r = range(graph, log);
  auto px = [&](float x) { return left + static_cast<int>(std::lround((x - r.minX) / (r.maxX - r.minX) * pw)); };
  // Rows grow downwards, so the value is subtracted from the bottom: minY lands on row 500 and
  // maxY on row 40.
  auto py = [&](float y) { return top + ph - static_cast<int>(std::lround((y - r.minY) / (r.maxY - r.minY) * ph)); };
  for (const auto& s : graph.series) {
    const Uint32 c = canvas.rgb(s.color);
    bool have = false;
    int lx = 0, ly = 0;
    for (const Vec2 p : s.points) {
      const float v = axisY(p.y, log);
      if (!std::isfinite(p.x) || !std::isfinite(v)) {
        // A non-finite point breaks the line, leaving a gap instead of a bridge between its
        // neighbours.
        have = false;
        continue;
      }
      const int x = px(p.x), y = py(v);
      if (have) canvas.line(lx, ly, x, y, c);
      else canvas.pixel(x, y, c);
      lx = x, ly = y, have = true;
    }
  }

  const SDL_Color label{220, 220, 225, 255};
  canvas.text(log ? graph.name + " (log10 scale)" : graph.name, left, 12, label);
  // On a log axis the range holds exponents, so 3 is shown as 1e3 and 2.5 as 1e2.5.
  auto yLabel = [&](float v) { return log ? "1e" + number(v) : number(v); };
  canvas.text(yLabel(r.maxY), left - 6, top - 8, label, true);
  canvas.text(yLabel(r.minY), left - 6, top + ph - 8, label, true);
  canvas.text(number(r.minX), left, top + ph + 6, label);
  canvas.text(number(r.maxX), left + pw, top + ph + 6, label, true);
  int ly = top;
  for (const auto& s : graph.series) {
    if (s.name.empty()) continue;
    canvas.fill(left + pw + 16, ly + 4, 12, 12, canvas.rgb(s.color));
    canvas.text(s.name, left + pw + 34, ly, label);
    ly += 18;
  }

  const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  // The message is composed before the surface is freed, so no later SDL call can replace the
  // error text.
  if (!ok) error = "cannot write " + file + ": " + SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

bool DebugPlot::writeAll(const std::string& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot make the folder " + dir + ": " + ec.message();
    return false;
  }
  for (const auto& g : store()) {
    // Names are checked as the loop reaches them, so files of earlier graphs remain when a later
    // name is refused.
    if (!plainFileName(g.name)) {
      error = "graph name \"" + g.name + "\" is not a plain file name";
      return false;
    }
    const std::string base = (std::filesystem::path(dir) / g.name).string();
    if (!writeCsv(g, base + ".csv", error) || !writePng(g, base + ".png", error)) return false;
  }
  return true;
}

}  // namespace eng
