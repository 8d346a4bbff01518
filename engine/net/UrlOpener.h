#pragma once
// Opens web addresses in the system browser. Only http and https addresses are opened, through
// xdg-open started with an argument vector (never a shell); anything else is refused with a warning.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class UrlOpener {
 public:
  // True when the address was accepted and handed to the browser (or recorded). Refused: empty,
  // not http/https, no host, control characters, a leading '-'.
  static bool open(std::string_view url);
  // Tests and headless runs: record accepted addresses instead of launching. Either way clears
  // the record.
  static void useRecorder(bool on);
  static bool recording();
  // Accepted addresses in the order opened while recording; cleared by engine resets.
  static const std::vector<std::string>& opened();
  // Whether an address would be accepted by open.
  static bool isOpenable(std::string_view url);
};

}  // namespace eng
