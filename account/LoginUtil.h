#pragma once
// Restarts the app. On the desktop the program is executed afresh in this process with the
// arguments it was started with; the settings are saved first, so nothing earned is lost.
#include <string>
#include <vector>

class LoginUtil {
 public:
  // Logs " ResetApp" and restarts.
  static void ResetApp();
  // Returns only by throwing: when the command line cannot be read or the program not executed.
  static void restartAndroid();
  // The program's own command line (argv as it was started), read from the process.
  static std::vector<std::string> CommandLine();
};
