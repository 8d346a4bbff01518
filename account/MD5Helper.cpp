#include "account/MD5Helper.h"

#include <openssl/evp.h>

namespace Net::Encrypt {

std::string MD5Helper::CreateMD5(std::string_view input) {
  // One "?" per character: UTF-8 continuation bytes belong to the character before them.
  std::string ascii;
  ascii.reserve(input.size());
  for (unsigned char c : input) {
    if (c < 0x80) ascii.push_back(static_cast<char>(c));
    else if ((c & 0xC0) != 0x80) ascii.push_back('?');
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(ascii.data(), ascii.size(), digest, &len, EVP_md5(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 15]);
  }
  return out;
}

}  // namespace Net::Encrypt
