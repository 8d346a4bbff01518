#define PCRE2_CODE_UNIT_WIDTH 8
#include "account/LoginUIManager.h"

#include <pcre2.h>

#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/RegisterGuideDialog.h"
#include "framework/ui/SDialogManager.h"
#include "engine/store/CredentialStore.h"
#include "framework/shell/PlayerPrefsMgr.h"

namespace {

std::size_t characters(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Compiled once; \w and \d match letters and digits of any script.
pcre2_code* mailPattern() {
  static pcre2_code* code = [] {
    int error = 0;
    PCRE2_SIZE offset = 0;
    const char* pattern = R"(^[\w.-]+@[a-zA-Z\d.-]+\.[a-zA-Z]{2,}$)";
    return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, PCRE2_UTF | PCRE2_UCP, &error,
                         &offset, nullptr);
  }();
  return code;
}

}  // namespace

bool LoginUIManager::isRequesting() { return LoginNetManager::instance()->isRequesting; }

void LoginUIManager::SetLastUserAccount(std::string_view v) { PlayerPrefsMgr::SetString(kLastAccount, v); }
std::string LoginUIManager::GetLastUserAccount() { return PlayerPrefsMgr::GetString(kLastAccount, ""); }
void LoginUIManager::SetLastUserPwd(std::string_view v) {
  if (v.empty()) eng::CredentialStore::remove(kLastPassword);
  else if (!eng::CredentialStore::set(kLastPassword, v)) eng::Log::warning("LoginUIManager: the password could not be kept");
}
std::string LoginUIManager::GetLastUserPwd() { return eng::CredentialStore::get(kLastPassword).value_or(""); }
void LoginUIManager::SetLastUserPhone(std::string_view v) { PlayerPrefsMgr::SetString(kLastPhone, v); }
std::string LoginUIManager::GetLastUserPhone() { return PlayerPrefsMgr::GetString(kLastPhone, ""); }
void LoginUIManager::SetLastVistorUserId(std::string_view v) { PlayerPrefsMgr::SetString(kLastVistorUserId, v); }
std::string LoginUIManager::GetLastVistorUserId() { return PlayerPrefsMgr::GetString(kLastVistorUserId, ""); }
void LoginUIManager::SetLastUserId(std::string_view v) { PlayerPrefsMgr::SetString(kLastId, v); }

bool LoginUIManager::VerifyEmail(std::string_view email, bool isRegister, std::string& message) {
  message = "Invalid email address.";
  if (email.empty()) return false;
  if (isRegister && email.find(' ') != std::string_view::npos) {
    message = "Invalid email format. No spaces allowed.";
    return false;
  }
  pcre2_code* code = mailPattern();
  if (!code) return false;
  pcre2_match_data* match = pcre2_match_data_create_from_pattern(code, nullptr);
  const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(email.data()), email.size(), 0, 0, match, nullptr);
  pcre2_match_data_free(match);
  return rc >= 0;
}

bool LoginUIManager::VerifyPassword(std::string_view pwd) { return characters(pwd) > 5; }
bool LoginUIManager::VerifySecureCode(std::string_view code) { return characters(code) > 3; }
bool LoginUIManager::IsSamePassword(std::string_view a, std::string_view b) { return !a.empty() && !b.empty() && a == b; }

bool LoginUIManager::CheckValidBuy() {
  if (GetLastUserAccount().empty() && GetLastUserPhone().empty()) {
    SDialogManager::instance().OpenDialog<RegisterGuideDialog>();
    return false;
  }
  if (!LoginNetManager::instance()->isLogin()) {
    SDialogManager::instance().OpenDialog<LoginDialog>();
    return false;
  }
  return true;
}

bool LoginUIManager::CheckLogin() { return !GetLastUserAccount().empty() && LoginNetManager::instance()->isLogin(); }
