#pragma once
// Writes what the current renderer has drawn to a PNG file.
#include <string>

namespace eng {

class Screenshot {
 public:
  // Saves the last drawn frame; false (after logging why) when there is no renderer or the file
  // cannot be written.
  static bool write(const std::string& path);
};

}  // namespace eng
