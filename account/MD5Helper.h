#pragma once
// The request signature's digest: MD5 as 32 upper-case hexadecimal digits.
#include <string>
#include <string_view>

namespace Net::Encrypt {

class MD5Helper {
 public:
  // MD5 of the text's ASCII bytes; each character outside ASCII (a whole UTF-8 sequence) counts
  // as "?".
  static std::string CreateMD5(std::string_view input);
};

}  // namespace Net::Encrypt
