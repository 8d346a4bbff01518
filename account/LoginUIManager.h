#pragma once
// The account's stored keys, the input rules of every account dialog and the gate that the
// payment side asks before it sells. The last password lives in the protected credential store.
#include <string>
#include <string_view>

class LoginUIManager {
 public:
  static inline const std::string kLastAccount = "user_last_account";
  static inline const std::string kLastPassword = "user_last_password";
  static inline const std::string kLastPhone = "user_last_phone";
  static inline const std::string kLastVistorUserId = "user_last_vistor_userId";
  static inline const std::string kLastId = "user_last_id";

  static bool isRequesting();

  static void SetLastUserAccount(std::string_view v);
  static std::string GetLastUserAccount();
  // In the credential store only; "" removes it.
  static void SetLastUserPwd(std::string_view v);
  static std::string GetLastUserPwd();
  static void SetLastUserPhone(std::string_view v);
  static std::string GetLastUserPhone();
  static void SetLastVistorUserId(std::string_view v);
  static std::string GetLastVistorUserId();
  static void SetLastUserId(std::string_view v);
  static std::string EncryptToBase64(std::string_view text) { return std::string(text); }
  static std::string DecryptFromBase64(std::string_view text) { return std::string(text); }

  // Input rules. `message` starts as "Invalid email address."; a registration address with a
  // space gets "Invalid email format. No spaces allowed.".
  static bool VerifyEmail(std::string_view email, bool isRegister, std::string& message);
  static bool VerifyPassword(std::string_view pwd);    // 6 characters or more
  static bool VerifySecureCode(std::string_view code);  // 4 characters or more
  static bool IsSamePassword(std::string_view a, std::string_view b);

  // False (opening the sign-up guide) without a stored account or phone; false (opening the login
  // dialog) when one is stored but nobody is logged in; true otherwise.
  static bool CheckValidBuy();
  // A stored account and somebody logged in.
  static bool CheckLogin();
};
