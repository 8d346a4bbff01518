#pragma once
// One step of an input script that drives a run (see AppScript for the text form).
#include <string>

namespace eng {

struct ScriptCommand {
  enum class Kind { Tap, TapPoint, Key, Wait, Frames, Pause, Resume, Clock, Screenshot, Quit };
  Kind kind = Kind::Quit;
  std::string text;    // Tap: object path; Key: key name; Screenshot: file
  float x = 0, y = 0;  // TapPoint: screen point
  double seconds = 0;  // Wait: game seconds to run; Clock: how far to move the device clock
  int count = 0;       // Frames
  int line = 0;        // line in the script, for messages
};

}  // namespace eng
