#pragma once
// The program's command line: --headless, --frames N, --script FILE, --data-dir DIR,
// --screenshot FILE, --dump FILE, --scene NAME, --size WxH, --draw-every-frame (and --help).
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AppOptions {
  bool headless = false;
  std::optional<int> frames;  // stop after this many frames; absent: run until quit
  std::string script;         // input script to play
  std::string dataDir;        // settings store folder; empty: the user's data folder
  std::string screenshot;     // PNG written after the last frame
  std::string dump;           // the scene's objects written as JSON after the last frame
  std::string scene;          // first scene; empty: build index 0
  int width = 540, height = 960;  // window (or offscreen surface) in pixels, --size WxH
  bool help = false;
  // Headless runs draw only the frames something reads (a screenshot); this draws every frame.
  bool drawEveryFrame = false;

  // Parses the arguments after the program name; false with `error` on an unknown option, a
  // missing value or a bad number. Both "--frames 10" and "--frames=10" are accepted.
  static bool parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
  static bool parse(int argc, const char* const* argv, AppOptions& out, std::string& error);
  static const char* usage();
};

}  // namespace eng
