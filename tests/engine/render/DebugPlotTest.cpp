// The debug plotter's graphs and what it writes for a run read without a window.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/render/DebugPlot.h"
#include "tests/support/EngineFixture.h"

namespace {

class DebugPlotTest : public pgtest::EngineTest {};

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the caller.
std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The pixel at (x, y) as 0xRRGGBB.
Uint32 rgbAt(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b, a;
  // The pitch is in bytes, so dividing it by 4 gives the pixels in a row, padding included. This
  // holds for surfaces of 4 bytes a pixel; the caller converts its picture to RGBA32 first.
  SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
  return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
}

TEST_F(DebugPlotTest, SeriesKeepTheirLegendAndDistinctColours) {
  const std::vector<std::string> legend{"Tea", "Mill", "Dock"};
  for (int x = 0; x < 3; ++x)
    for (int s = 0; s < 3; ++s) eng::DebugPlot::add("INCOMES", s, legend, s * 10, float(x), float(s));
  eng::DebugPlot::add("MONEY", 0, 1);
  // Calls without a legend go to one series of the graph, so front() holds both points.
  eng::DebugPlot::add("MONEY", 1, 2);
  ASSERT_EQ(eng::DebugPlot::graphs().size(), 2u);
  const eng::PlotGraph* g = eng::DebugPlot::find("INCOMES");
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->series.size(), 3u);
  EXPECT_EQ(g->series[2].name, "Dock");
  EXPECT_EQ(g->series[2].points.size(), 3u);
  EXPECT_EQ(eng::DebugPlot::find("MONEY")->series.front().points.back(), (eng::Vec2{1, 2}));
  std::set<std::uint32_t> colours;
  // Compared as 8-bit colours, so two colours that differ by less than a shade would count as the
  // same.
  for (int i = 0; i < 30; ++i) colours.insert(eng::DebugPlot::seriesColor(i).toRGBA8());
  EXPECT_EQ(colours.size(), 30u) << "every row of both lists gets its own colour";
}

TEST_F(DebugPlotTest, WritesACsvAndAPngPerGraph) {
  pgtest::TempDir dir;
  const std::vector<std::string> legend{"a", "b"};
  for (int x = 0; x < 50; ++x) {
    eng::DebugPlot::add("TIME", float(x), 0.5f * float(x));
    // Points alternate between the two series. The last one, x = 49, goes to "b" as (24, 1), which
    // is the row looked for below.
    eng::DebugPlot::add("INCOMES", x % 2, legend, x % 2, float(x / 2), float(x % 2));
  }
  std::string error;
  const std::string out = (dir.path() / "graphs").string();  // made when missing
  ASSERT_TRUE(eng::DebugPlot::writeAll(out, error)) << error;
  const std::string csv = readAll(dir.path() / "graphs" / "TIME.csv");
  // rfind with position 0 can match at the very start alone, so this tests how the file begins,
  // header line included.
  EXPECT_EQ(csv.rfind("series,x,y\nTIME,0,0\nTIME,1,0.5\n", 0), 0u) << csv;
  EXPECT_NE(readAll(dir.path() / "graphs" / "INCOMES.csv").find("\nb,24,1\n"), std::string::npos);

  SDL_Surface* png = IMG_Load((dir.path() / "graphs" / "TIME.png").string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(png);
  ASSERT_NE(rgba, nullptr);
  EXPECT_GT(rgba->w, 600);
  const eng::Color c = eng::DebugPlot::seriesColor(0);
  // Adding 0.5 rounds each channel to the nearest whole number; plain truncation could miss the
  // drawn colour by one.
  const Uint32 want = (Uint32(c.r * 255 + 0.5f) << 16) | (Uint32(c.g * 255 + 0.5f) << 8) | Uint32(c.b * 255 + 0.5f);
  int drawn = 0;
  // Counting exact matches leaves out edge pixels blended with the background, so the limit of 300
  // is well below the picture's width.
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) drawn += rgbAt(rgba, x, y) == want;
  SDL_FreeSurface(rgba);
  EXPECT_GT(drawn, 300) << "the series is drawn as a line across the chart";
}

TEST_F(DebugPlotTest, AGraphNameThatIsNotAPlainFileNameIsRefused) {
  pgtest::TempDir dir;
  // Used as a file name, this would put the CSV beside the temporary folder instead of in it.
  eng::DebugPlot::add("../escape", 0, 1);
  std::string error;
  EXPECT_FALSE(eng::DebugPlot::writeAll(dir.str(), error));
  EXPECT_NE(error.find("../escape"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.csv"));
}

TEST_F(DebugPlotTest, GraphsGoWithTheEngine) {
  eng::DebugPlot::add("MONEY", 0, 1);
  // The old engine is destroyed before the new one is made. Assigning directly would have both
  // alive for a moment.
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  EXPECT_TRUE(eng::DebugPlot::graphs().empty());
}

}  // namespace
