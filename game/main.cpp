// Plume Gala: the desktop program. Options: see README.md or --help.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "economy/GameVisualisation.h"
#include "engine/app/App.h"
#include "framework/shell/GameConfig.h"
#include "game/GameSystems.h"

namespace {
constexpr const char* kGameUsage =
    "                  [--api-host https://HOST[:PORT]] [--ca-file FILE] [--simulate DIR]\n"
    "  --api-host URL  play against another account back-end (https only; the local one prints its address)\n"
    "  --ca-file FILE  trust this CA for it (the local back-end's ca.pem)\n"
    "  --simulate DIR  the balancing simulator: its debug window (SIMULATE starts a run) writes each graph\n"
    "                  as DIR/NAME.csv and DIR/NAME.png when the run ends; headless, it starts at once and\n"
    "                  quits when done (the run changes the stored game: use a throwaway --data-dir)\n";
}  // namespace

int main(int argc, char** argv) {
  // The game's own options are taken out here; the rest are the app's.
  std::vector<const char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Stays null for an option that is not the game's own; otherwise it points at the static
    // setting that receives the value.
    std::string* target = nullptr;
    std::string name = arg, value;
    bool inlineValue = false;
    // Splits at the first "=" only, so "--simulate=out=1" gives the name "--simulate" and the
    // value "out=1".
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      inlineValue = true;
    }
    if (name == "--api-host") target = &GameConfig::apiHostOverride;
    else if (name == "--ca-file") target = &GameConfig::caFileOverride;
    else if (name == "--simulate") target = &GameVisualisation::outputDir;
    if (!target) {
      // Passes on the original pointer with any "=value" part intact. A pointer into `arg` would
      // dangle, as that string dies at the end of each pass, while argv outlives the loop.
      rest.push_back(argv[i]);
      if (arg == "--help" || arg == "-h") {
        // The app's text has to come first: the game's begins with an indented continuation of its
        // option line.
        std::fputs(eng::AppOptions::usage(), stdout);
        std::fputs(kGameUsage, stdout);
        return eng::App::kOk;
      }
      continue;
    }
    if (!inlineValue) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "plume-gala: option %s needs a value\n%s%s", name.c_str(), eng::AppOptions::usage(), kGameUsage);
        return eng::App::kUsage;
      }
      // Moves `i` past the value, so the next pass does not take it for an option.
      value = argv[++i];
    }
    // Catches "--simulate=" as well as an empty separate argument.
    if (value.empty()) {
      std::fprintf(stderr, "plume-gala: option %s needs a value\n", name.c_str());
      return eng::App::kUsage;
    }
    *target = value;
  }
  // Headless, nobody presses the simulator's button or closes its window: it runs and quits.
  if (!GameVisualisation::outputDir.empty())
    for (int i = 1; i < argc; ++i)
      if (std::strcmp(argv[i], "--headless") == 0) GameVisualisation::quitWhenDone = true;
  // The game's settings are in place before the app starts, and `rest` still begins with the
  // program name, as argv does.
  return eng::App::main(static_cast<int>(rest.size()), rest.data(), makeGameHooks());
}
