#pragma once
// One step of an input script that drives a run (see AppScript for the text form).
#include <string>

namespace eng {

struct ScriptCommand {
  enum class Kind {
    Tap, TapPoint, Key, Wait, Frames, Pause, Resume, Clock, Screenshot, Quit,
    Drag, Type, WaitScene, WaitFor, WaitGone, Expect, Dump
  };
  Kind kind = Kind::Quit;
  // Tap, Expect: object path; Key: key name; Screenshot, Dump: file; Type: the text;
  // WaitScene: scene name; WaitFor, WaitGone: object path
  std::string text;
  float x = 0, y = 0;    // TapPoint: screen point; Drag: where the finger goes down
  float x2 = 0, y2 = 0;  // Drag: where it is lifted
  // Wait: game seconds to run; Clock: how far to move the device clock; Drag: how long the move
  // takes; WaitScene, WaitFor, WaitGone: the time-out
  double seconds = 0;
  int count = 0;  // Frames
  int line = 0;   // line in the script, for messages
};

}  // namespace eng
