#pragma once
// The debug plotter: named graphs of points, each with one series or several with a legend and a
// colour per series. Developer tools add points frame by frame; the debug UI draws the graphs, and
// writeAll() puts each one in a folder as NAME.csv and NAME.png, so a run reads without a window.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct PlotSeries {
  std::string name;  // legend text; empty for a single-series graph
  Color color;
  std::vector<Vec2> points;
};

// The extent of a graph's finite points; a graph without any spans 0..1, and a flat extent is
// widened so that it has a size.
struct PlotRange {
  float minX = 0, maxX = 1, minY = 0, maxY = 1;
};

struct PlotGraph {
  std::string name;
  std::vector<PlotSeries> series;
};

class DebugPlot {
 public:
  // A point of the graph's only series (created on first use).
  static void add(std::string_view graph, float x, float y);
  // A point of series `index` of a multi-series graph; `legend` names the series (by index) and
  // `colorIndex` picks a colour that no other index of the graph shares.
  static void add(std::string_view graph, int index, const std::vector<std::string>& legend, int colorIndex, float x,
                  float y);

  // The graphs in the order they were first added to; nullptr for a graph with no points.
  static const std::vector<PlotGraph>& graphs();
  static const PlotGraph* find(std::string_view graph);
  static void clear();

  // The graph's extent, of log10(y) when `logY` is set.
  static PlotRange range(const PlotGraph& graph, bool logY = false);

  // A distinct colour per index (hues spread by the golden angle).
  static Color seriesColor(int index);

  // Writes every graph into `dir` (created when missing): NAME.csv with "series,x,y" lines and
  // NAME.png, a line chart with axes, its range and the legend. False with `error` on the first
  // failure. Graph names are the tool's own; a name that is not a plain file name is refused.
  static bool writeAll(const std::string& dir, std::string& error);
  static bool writeCsv(const PlotGraph& graph, const std::string& file, std::string& error);
  static bool writePng(const PlotGraph& graph, const std::string& file, std::string& error);
};

}  // namespace eng
