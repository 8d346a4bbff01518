#pragma once
// The platform the program runs as. Desktop unless a test (or a port) sets a phone platform to
// reach its branches; every engine reset returns it to Desktop.

namespace eng {

class Platform {
 public:
  enum Kind { Desktop, Android, IPhone };

  static Kind current();
  static void set(Kind kind);
  static void reset();  // back to Desktop
};

}  // namespace eng
