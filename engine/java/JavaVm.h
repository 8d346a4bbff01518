#pragma once
// The Java virtual machine, started once inside this process and kept until it ends. Builds made
// without a JDK have none: Start() then answers false with the reason.
#include <string>
#include <vector>

namespace eng {

class JavaVm {
 public:
  // Starts the VM with the engine's own Java classes and `extraClassPath` (folders or jars) on
  // its class path. Only the first call starts it; later calls answer whether it runs and log a
  // warning if they ask for a class path entry it lacks.
  static bool Start(const std::vector<std::string>& extraClassPath = {});
  static bool Running();
  // Why the VM is not running (empty while it runs or before the first Start).
  static const std::string& UnavailableReason();
  // Whether this build has the interop at all.
  static bool Built();
};

}  // namespace eng
