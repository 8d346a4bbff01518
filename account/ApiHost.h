#pragma once
// The API host of the account and payment back-end: read from the SDK configuration JSON and
// accepted only as an https address with a host name.
#include <string>
#include <string_view>

class ApiHost {
 public:
  // The configuration JSON's "h5_tss_url", read afresh; "" when there is none.
  static std::string Current();
  // True for "https://host[:port][/path]". An http or malformed host logs one error line (once
  // per distinct value for the process) and is refused: no account request goes to it.
  static bool Check(std::string_view url);
  // The same without a log line.
  static bool IsUsable(std::string_view url);
  static void ResetForTests();
};
