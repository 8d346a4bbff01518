// Plays "Usa" headless as an engaged player on the shipped data and prints the pacing moments.
//   plume-balance [--minutes N] [--diamonds N]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "tools/balance/IdlePlayer.h"

// Exits with 2 for a bad command line and 1 when the scene does not load. Moments that were never
// reached still give 0, as they are printed and not judged.
int main(int argc, char** argv) {
  balance::PlayerOptions options;
  for (int i = 1; i < argc; ++i) {
    // An option given last, without its value, fails this test and ends at the usage line.
    if (std::strcmp(argv[i], "--minutes") == 0 && i + 1 < argc) {
      const double m = std::atof(argv[++i]);
      // std::atof returns 0 for text that is not a number, so this refuses that too.
      if (m <= 0) {
        std::fprintf(stderr, "--minutes needs a positive number\n");
        return 2;
      }
      options.gameSeconds = m * 60;
    } else if (std::strcmp(argv[i], "--diamonds") == 0 && i + 1 < argc) {
      const long d = std::atol(argv[++i]);
      // The upper bound keeps the cast below within 32 bits.
      if (d < 0 || d > 2'000'000'000) {
        std::fprintf(stderr, "--diamonds needs a count from 0 to 2000000000\n");
        return 2;
      }
      options.diamonds = static_cast<std::int32_t>(d);
    } else {
      std::fprintf(stderr, "usage: plume-balance [--minutes N] [--diamonds N]\n");
      return 2;
    }
  }
  eng::Log::setConsole(std::getenv("PG_LOG") != nullptr);
  balance::Pacing pacing;
  if (!balance::playFreshGame(options, pacing)) {
    std::fprintf(stderr, "the scene \"Usa\" did not load\n");
    return 1;
  }
  for (const std::string& line : balance::pacingLines(pacing)) std::printf("%s\n", line.c_str());
  return 0;
}
