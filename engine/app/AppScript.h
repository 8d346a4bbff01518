#pragma once
// Input scripts for headless runs, one command a line ('#' starts a comment):
//   tap PATH          tap the object at this scene path (e.g. Canvas/Panel/Buy)
//   tap X Y           tap a screen point
//   key NAME          press a key (escape is the back key)
//   wait SECONDS      run frames for this many seconds of frame time
//   frames N          run N frames
//   pause / resume    the app goes to the background / comes back
//   clock +SECONDS    move the device clock (also -SECONDS; a suffix s, m, h or d may follow)
//   screenshot FILE   write a PNG of the last frame
//   quit              end the run
//   drag X1 Y1 X2 Y2 SECONDS   press at (X1, Y1), move to (X2, Y2) over SECONDS, lift
//   type TEXT         type into the focused input field (fails when none has the focus)
//   wait-scene NAME [SECONDS]  run frames until NAME is the active scene; fails after the
//                     time-out (10 s of frame time unless given)
//   wait-for PATH [SECONDS]   run frames until the object at PATH exists and is active
//   wait-gone PATH [SECONDS]  run frames until no active object is at PATH (same time-out)
//   expect PATH       fails unless the object at PATH exists and is active
//   dump FILE         write the scene's objects as JSON (path, active, component classes)
// Screen points are pixels from the lower-left corner. A failing command ends the run with
// exit status 1 and a line naming what failed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/ScriptCommand.h"

namespace eng {

class AppScript {
 public:
  static constexpr double kWaitSceneTimeout = 10;

  // False with "line N: reason" in `error` at the first bad line; `out` holds nothing then.
  static bool parse(std::string_view text, std::vector<ScriptCommand>& out, std::string& error);
  // Reads and parses a file; errors read "FILE:N: reason", "FILE: cannot be read" or, for a
  // folder, "FILE: is a folder, not a script".
  static bool load(const std::string& file, std::vector<ScriptCommand>& out, std::string& error);
};

}  // namespace eng
