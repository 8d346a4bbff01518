/*
 * Turns the command line into an AppOptions value, stopping at the first argument it cannot accept
 * with a message in `error`. The argc/argv form drops the program name and hands the rest to the
 * vector form, which does the parsing. That one starts from default options, walks the arguments
 * in order and fetches values through a shared lambda, so a repeated option takes its last value.
 */
#include "engine/app/AppOptions.h"

#include <charconv>

namespace eng {

namespace {
// from_chars skips no blanks, takes no plus sign and reports overflow through ec. Comparing p with
// end rejects trailing text such as "10x", and the sign check rejects "-3", which from_chars
// itself would read.
bool parseCount(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && out >= 0;
}
}  // namespace

const char* AppOptions::usage() {
  return "usage: plume-gala [--headless] [--frames N] [--script FILE] [--data-dir DIR]\n"
         "                  [--screenshot FILE] [--dump FILE] [--scene NAME] [--size WxH]\n"
         "                  [--draw-every-frame]\n";
}

bool AppOptions::parse(int argc, const char* const* argv, AppOptions& out, std::string& error) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse(args, out, error);
}

bool AppOptions::parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
  out = AppOptions{};
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Cuts at the first '=', so "--dump=a=b" gives the value "a=b".
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    auto value = [&](std::string& dest) {
      if (inlineValue) {
        dest = *inlineValue;
      } else if (i + 1 < args.size()) {
        // Stepping i here keeps the loop from reading the value as an option of its own.
        dest = args[++i];
      } else {
        error = "option " + name + " needs a value";
        return false;
      }
      if (dest.empty()) {
        error = "option " + name + " needs a value";
        return false;
      }
      return true;
    };
    if (name == "--headless" || name == "--help" || name == "-h" || name == "--draw-every-frame") {
      if (inlineValue) {
        error = "option " + name + " takes no value";
        return false;
      }
      (name == "--headless" ? out.headless : name == "--draw-every-frame" ? out.drawEveryFrame : out.help) = true;
    } else if (name == "--frames") {
      std::string text;
      int n = 0;
      if (!value(text)) return false;
      if (!parseCount(text, n)) {
        error = "option --frames needs a whole number of frames, not \"" + text + "\"";
        return false;
      }
      out.frames = n;
    } else if (name == "--script") {
      if (!value(out.script)) return false;
    } else if (name == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (name == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (name == "--dump") {
      if (!value(out.dump)) return false;
    } else if (name == "--scene") {
      if (!value(out.scene)) return false;
    } else if (name == "--size") {
      std::string text;
      if (!value(text)) return false;
      const auto x = text.find('x');
      int w = 0, h = 0;
      // "540x960" splits into 540 and 960. "540x960x2" fails because its second half, "960x2", is
      // no whole number, and a missing half fails as empty text.
      if (x == std::string::npos || !parseCount(text.substr(0, x), w) || !parseCount(text.substr(x + 1), h) ||
          w < 64 || h < 64 || w > 8192 || h > 8192) {
        error = "option --size needs WIDTHxHEIGHT in pixels (64 to 8192 each), not \"" + text + "\"";
        return false;
      }
      out.width = w;
      out.height = h;
    } else {
      // args[i] is still the whole argument here, while name has lost any "=value" part.
      error = "unknown option \"" + args[i] + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace eng
