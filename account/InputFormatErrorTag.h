#pragma once
// What an account dialog's input check found; flags combined by the input item. `Phone` is 5 and
// shares the bit of `Email`, so a phone mark also lights the e-mail mark.
#include <cstdint>

enum class InputFormatErrorTag : std::uint32_t {
  None = 0,
  FirstName = 1,
  LastName = 2,
  Email = 4,
  Phone = 5,
  Pwd = 8,
  PwdConfirm = 16,
  Agree = 32,
  SecureCode = 64,
};

constexpr InputFormatErrorTag operator|(InputFormatErrorTag a, InputFormatErrorTag b) {
  return static_cast<InputFormatErrorTag>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
// True when every bit of `flag` is in `tag`.
constexpr bool hasAll(InputFormatErrorTag tag, InputFormatErrorTag flag) {
  return (static_cast<std::uint32_t>(tag) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

// The mode of the login and registration dialogs.
enum class AccountType { Email = 0, Phone = 1 };
