/*
 * Sends the account requests one at a time and keeps the resulting login state in memory and in
 * the player preferences. The Send methods follow one path: refuse if a request is running, build
 * the body, let DoSendRequest post it, then parse the reply and pass it to the caller's callback.
 * Logging out is the exception, being done locally. A successful account login binds the account
 * id to a numbered slot, and leaving the account moves on to a fresh slot. State is updated before
 * the caller's callback runs, so callbacks can rely on it.
 */
#include "account/LoginNetManager.h"

#include <ctime>

#include "account/ApiHost.h"
#include "account/DiamondBalance.h"
#include "account/DiamondKeeper.h"
#include "account/LoginUIManager.h"
#include "account/NetLoadingDialog.h"
#include "account/SGameDataManager.h"
#include "engine/net/HttpClient.h"
#include "framework/shell/PlayerPrefsMgr.h"
#include "sdk/bridge/SdkSettings.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UIManager.h"
#include "sdk/bridge/Sdk.h"
#include "framework/util/DemangledName.h"

namespace C = BackendContract;

namespace {
// The slot number to give to the next new account, starting at 1.
constexpr const char* kUserIndex = "user_index";
// The slot in use now.
constexpr const char* kCurLoginIndex = "cur_login_index";
// The id of the last account login; ResetAccount deletes it.
constexpr const char* kCurLoginId = "cur_login_id";

// Accepts 1 to 18 digits: "1042" passes, while "", "-5" and "10a" do not.
bool isDecimal(std::string_view s) {
  if (s.empty() || s.size() > 18) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}
// Makes a std::string so that the path constants can be joined with operator+, which does not take
// a string_view.
std::string str(std::string_view s) { return std::string(s); }
}  // namespace

// Builds the full addresses once. A new LoginNetType needs a row here before DoSendRequest can
// post it.
LoginNetManager::LoginNetManager() {
  const std::string h = URL(), m = MAIN_URL(), r = Reward_URL();
  urls = {
      {LoginNetType::Register, m + str(C::kRegister)},
      {LoginNetType::Login, m + str(C::kLogin)},
      {LoginNetType::Logout, m + str(C::kLogout)},
      {LoginNetType::RefreshToken, m + str(C::kRefreshToken)},
      {LoginNetType::ResetPwd, m + str(C::kResetPwd)},
      {LoginNetType::GetSecureCode, m + str(C::kGetSecureCode)},
      {LoginNetType::VistorLogin, m + str(C::kVistorLogin)},
      {LoginNetType::GetCoin, h + str(C::kGetCoin)},
      {LoginNetType::AddCoin, h + str(C::kAddCoin)},
      {LoginNetType::GetPayConfig, h + str(C::kPayConfig)},
      {LoginNetType::GetPayLink, h + str(C::kPayLink)},
      {LoginNetType::RewardList, r + str(C::kRewardList)},
      {LoginNetType::Claim, r + str(C::kClaim)},
      {LoginNetType::DeleteAccount, m + str(C::kDeleteAccount)},
      {LoginNetType::UpLoadData, m + str(C::kUpLoadData)},
      {LoginNetType::LoadData, m + str(C::kLoadData)},
      {LoginNetType::List_History, m + str(C::kListHistory)},
  };
}

std::string LoginNetManager::URL() { return ApiHost::Current(); }
std::string LoginNetManager::MAIN_URL() { return URL() + str(C::kSys); }
std::string LoginNetManager::Reward_URL() { return URL() + str(C::kReward); }

int LoginNetManager::ProductId() { return SdkSettings::App().ProductId; }

// The shared gate in front of a request. It only tests the flag; DoSendRequest sets it. When a
// Send method returns false because of this, its callback is dropped and never runs.
bool LoginNetManager::Refused(std::string_view what) const {
  if (!isRequesting) return false;
  if (Util::IsLog) eng::Log::info("LoginNetManager: " + str(what) + " refused, a request is running");
  return true;
}

// Expects the caller to have passed Refused already. The answer reaches onResponse as the body
// text, or as nullopt when the request failed, so an empty body can still be told from a failure.
void LoginNetManager::DoSendRequest(LoginNetType netType, const EncryptionData& encryptionData,
                                    std::function<void(const std::optional<std::string>&)> onResponse,
                                    bool requestingTips) {
  isRequesting = true;
  if (requestingTips) SDialogManager::instance().OpenDialog<NetLoadingDialog>();
  const std::string url = urls[netType];
  if (Util::IsLog) eng::Log::info("LoginNetManager:" + AccountLog::RedactText(encryptionData.strData) + ", url:" + url);

  eng::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"Content-Type", "application/json"}};
  request.body = encryptionData.strData;
  request.timeoutSeconds = kTimeoutSeconds;
  // A refused host gets no request; the failure still arrives on a later frame, like any other.
  const bool refused = !ApiHost::Check(URL());
  // Only the request is changed; the captured url stays the real one, and the refused flag keeps
  // this case out of the failure log and errorResponseCode.
  if (refused) request.url = "refused:";

  eng::Ref<LoginNetManager> self(this);
  eng::HttpClient::send(std::move(request), [self, url, refused, requestingTips, onResponse = std::move(onResponse)](
                                                const eng::HttpResponse& response) {
    LoginNetManager* manager = self.get();
    // The Send methods' own callbacks capture a plain this, so they may run only after this check.
    if (!manager) return;
    // Uses the captured flag, so the loading dialog is closed only for a request that opened it.
    if (requestingTips) SDialogManager::instance().CloseDialog<NetLoadingDialog>();
    // Cleared before onResponse runs, so that a callback can start the next request without being
    // refused.
    manager->isRequesting = false;
    std::optional<std::string> bytes;
    if (response.ok) {
      if (Util::IsLog) eng::Log::info("LoginNetManager->OK:" + url + ", text:" + AccountLog::RedactText(response.body));
      bytes = response.body;
    } else if (!refused) {
      // One line per failed attempt whatever the log switch: the game goes on offline.
      eng::Log::warning("LoginNetManager->Failed:" + url + ", code:" + std::to_string(response.status) +
                        ", error:" + response.error);
      manager->errorResponseCode = response.status;
    }
    if (onResponse) onResponse(bytes);
  });
}

void LoginNetManager::LogDecryptFailure(const std::type_info& type, const nlohmann::json& value, std::string_view why) {
  if (!Util::IsLog) return;
  // A string is taken as it is, because dump() would add quotes and escapes around it.
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  Util::LogDebug("LoginNetManager->数据解密失败, 类型:" + DemangledName(type) + " \n" + "--->>>> 数据:" +
                 AccountLog::RedactText(text) + " \n" + "--->>>>> Exception:" + str(why));
}

// Registration does not log the player in: a success records the e-mail and phone but leaves
// loginId alone.
bool LoginNetManager::SendRegisterAccount(LoginNetSendRegister data,
                                          std::function<void(const LoginNetResponseData<nlohmann::json>&)> onFinish) {
  if (Refused("registration")) return false;
  const EncryptionData body = RequestDataToJson(data);
  // The e-mail and phone are copied into the callback, since data is gone by the time the reply
  // arrives.
  DoSendRequest(LoginNetType::Register, body,
                [this, email = data.email, phone = data.phone, onFinish = std::move(onFinish)](const auto& bytes) {
                  const auto reply = ByteToResponseData<nlohmann::json>(bytes);
                  if (reply.isSuccess()) {
                    account = email;
                    phono = phone;
                    PlayerPrefsMgr::SignInSuccessUpdateKey();
                  }
                  if (onFinish) onFinish(reply);
                },
                true);
  return true;
}

bool LoginNetManager::SendLogin(LoginNetSendLogin data,
                                std::function<void(const LoginNetResponseData<LoginNetBackLogin>&)> onFinish,
                                bool requestTips) {
  if (Refused("login")) return false;
  account = data.email;
  phono = data.phone;
  // The former login is dropped before sending, so a failed attempt leaves nobody logged in rather
  // than the previous account.
  loginId.reset();
  DiamondBalance::Forget();
  const EncryptionData body = RequestDataToJson(data);
  DoSendRequest(LoginNetType::Login, body,
                [this, onFinish = std::move(onFinish)](const auto& bytes) {
                  auto reply = ByteToResponseData<LoginNetBackLogin>(bytes);
                  if (reply.isSuccess() && (!reply.dataObject || reply.dataObject->id.empty())) {
                    // A success without a login record logs nobody in, so it must not read as one.
                    eng::Log::error("LoginNetManager: the login reply carries no account id");
                    reply.code = -1;
                    // With no message, LoginDialog does not mark its fields for this case.
                    reply.message.clear();
                  }
                  // Runs before onFinish, so the caller's callback already finds loginId and the
                  // slot set.
                  if (reply.isSuccess()) OnLoginReply(reply);
                  if (onFinish) onFinish(reply);
                },
                requestTips);
  return true;
}

// Needs a reply with a dataObject and a non-empty id, which SendLogin has checked. The id itself
// serves as the preference key that holds the account's slot. With user_index at 3, a first login
// of "1042" stores 3 under "1042" and makes 3 current. After a logout has moved both indexes to 4,
// a new login of "1042" finds its 3 and makes that current again.
void LoginNetManager::OnLoginReply(const LoginNetResponseData<LoginNetBackLogin>& reply) {
  const std::string id = reply.dataObject->id;
  loginId = id;
  liveUserId = reply.dataObject->liveUserId;
  PlayerPrefsMgr::SetString(kCurLoginId, id);
  // The id names a stored key only when it is a plain number; anything else could collide
  // with the game's own keys.
  if (isDecimal(id)) {
    const int next = PlayerPrefsMgr::GetInt(kUserIndex, 1);
    // 0 means that this id has no slot yet, which works because slots start at 1.
    const int slot = PlayerPrefsMgr::GetInt(id, 0);
    const int current = PlayerPrefsMgr::GetInt(kCurLoginIndex, 0);
    if (slot > 0) {
      PlayerPrefsMgr::SetInt(id, slot);
      if (slot != current) PlayerPrefsMgr::SetInt(kCurLoginIndex, slot);
    } else {
      // user_index is only read here; AdvanceSlot raises it when the account is left.
      PlayerPrefsMgr::SetInt(id, next);
      PlayerPrefsMgr::SetInt(kCurLoginIndex, next);
    }
  } else {
    eng::Log::warning("LoginNetManager: the account id is not a number; no account slot is kept");
  }
  PlayerPrefsMgr::Save();
  // Comes last, so whatever it calls finds the id and slot already saved.
  loggedIn();
}

// Changes no login state; the reply is parsed and handed on.
bool LoginNetManager::SendGetSecureCode(LoginNetSendGetSecureCode data,
                                        std::function<void(const LoginNetResponseData<LoginEmpty>&)> onFinish) {
  if (Refused("secure code")) return false;
  DoSendRequest(LoginNetType::GetSecureCode, RequestDataToJson(data),
                [onFinish = std::move(onFinish)](const auto& bytes) {
                  if (onFinish) onFinish(ByteToResponseData<LoginEmpty>(bytes));
                },
                true);
  return true;
}

// Like the secure code request, this leaves the login state alone, so a reset password does not
// log the player in.
bool LoginNetManager::SendResetPwd(LoginNetSendResetPwd data,
                                   std::function<void(const LoginNetResponseData<LoginNetBackResetPwd>&)> onFinish) {
  if (Refused("password reset")) return false;
  DoSendRequest(LoginNetType::ResetPwd, RequestDataToJson(data),
                [onFinish = std::move(onFinish)](const auto& bytes) {
                  if (onFinish) onFinish(ByteToResponseData<LoginNetBackResetPwd>(bytes));
                },
                true);
  return true;
}

bool LoginNetManager::SendDeleteAccount(std::function<void(const LoginNetResponseData<bool>&)> onFinish) {
  if (Refused("deletion")) return false;
  DeleteAccount record;
  DoSendRequest(LoginNetType::DeleteAccount, RequestDataToJson(record),
                [this, onFinish = std::move(onFinish)](const auto& bytes) {
                  const auto reply = ByteToResponseData<bool>(bytes);
                  if (reply.isSuccess()) {
                    loginId.reset();
                    // The local account is cleared only after the server has confirmed; on failure
                    // the player stays logged in.
                    ResetAccount();
                    AdvanceSlot();
                  }
                  // The caller gets the code alone; the message and data of the reply are left
                  // out.
                  LoginNetResponseData<bool> codeOnly;
                  codeOnly.code = reply.code;
                  if (onFinish) onFinish(codeOnly);
                },
                true);
  return true;
}

// A visitor login sends the last visitor id along and stores the returned one for next time. It
// does not go through OnLoginReply, so it neither assigns a slot nor raises loggedIn.
bool LoginNetManager::SendVisitorLogin(std::function<void(const LoginNetResponseData<LoginNetBackVisitorLogin>&)> onFinish) {
  if (Refused("visitor login")) return false;
  LoginNetSendVistorLogin record;
  record.uuid = Sdk::GetGaId();
  record.timeZone = GetTimeZone();
  record.userId = LoginUIManager::GetLastVistorUserId();
  loginId.reset();
  DiamondBalance::Forget();
  DoSendRequest(LoginNetType::VistorLogin, RequestDataToJson(record),
                [this, onFinish = std::move(onFinish)](const auto& bytes) {
                  const auto reply = ByteToResponseData<LoginNetBackVisitorLogin>(bytes);
                  // Without an id no state changes, but the reply is passed on as it came, so a
                  // callback has to check dataObject itself.
                  if (reply.isSuccess() && reply.dataObject && !reply.dataObject->id.empty()) {
                    loginId = reply.dataObject->id;
                    LoginUIManager::SetLastVistorUserId(reply.dataObject->id);
                    PlayerPrefsMgr::Save();
                    OnLoginSuccessful();
                  }
                  if (onFinish) onFinish(reply);
                },
                true);
  return true;
}

bool LoginNetManager::SendRefreshToken(std::function<void(const LoginNetResponseData<LoginNetBackRefreshToken>&)> onFinish) {
  // Nobody logged in has two forms: nullopt while a login is under way or after it failed, and ""
  // after ResetAccount. Both have to be tested.
  if (Refused("token refresh") || !loginId || loginId->empty()) return false;
  LoginNetRequestDataBase record;
  DoSendRequest(LoginNetType::RefreshToken, RequestDataToJson(record),
                [onFinish = std::move(onFinish)](const auto& bytes) {
                  if (onFinish) onFinish(ByteToResponseData<LoginNetBackRefreshToken>(bytes));
                },
                false);
  return true;
}

void LoginNetManager::AddGoldHttp(std::int64_t gold) {
  // Also refused while a request runs: account requests go one at a time.
  if (!isLogin() || Refused("gold")) return;
  LoginNetGetGetCoin record;
  record.goldCoin = gold;
  // Dereferencing is allowed because isLogin() was tested first. The reply to this request is
  // ignored.
  record.userId = *loginId;
  DoSendRequest(LoginNetType::AddCoin, RequestDataToJson(record), [](const auto&) {}, true);
}

// Logs in with the stored credentials and without the loading dialog. An account or a phone is
// enough, but the password is required: an empty account with a stored phone and password still
// logs in. Without usable credentials the callback gets false at once, before this method returns.
void LoginNetManager::QuiteLoginLastUser(std::function<void(bool)> loginCallback) {
  const std::string lastAccount = LoginUIManager::GetLastUserAccount();
  const std::string password = LoginUIManager::GetLastUserPwd();
  const std::string phone = LoginUIManager::GetLastUserPhone();
  const bool credentialsKept = !(lastAccount.empty() && phone.empty()) && !password.empty();
  // Until the login answers (or offline for good) the wallet shows the last known balance.
  KeepLastBalance();
  if (!credentialsKept) {
    if (loginCallback) loginCallback(false);
    return;
  }
  LoginNetSendLogin data;
  data.email = lastAccount;
  data.phone = phone;
  data.password = password;
  SendLogin(std::move(data),
            [loginCallback = std::move(loginCallback)](const LoginNetResponseData<LoginNetBackLogin>& reply) {
              // A failed login keeps the last known balance; its changes wait for the next login.
              if (reply.isSuccess()) DiamondBalance::LoadIntoWallet(true);
              if (loginCallback) loginCallback(reply.isSuccess());
            },
            false);
}

// Works from stored values alone, so it needs neither a network nor a finished login. The id is
// the one OnLoginReply saved.
void LoginNetManager::KeepLastBalance() {
  const bool credentialsKept = !(LoginUIManager::GetLastUserAccount().empty() && LoginUIManager::GetLastUserPhone().empty()) &&
                               !LoginUIManager::GetLastUserPwd().empty();
  DiamondKeeper::ResumeLastAccount(PlayerPrefsMgr::GetString(kCurLoginId), credentialsKept);
}

// Forgets the account in memory and in the preferences, then switches the diamonds to the guest.
// It does not touch the slot numbers, so its callers here follow it with AdvanceSlot.
void LoginNetManager::ResetAccount() {
  // LoginQuit and LoginQuitAfter enclose the clearing of the in-memory fields; keep the three
  // steps in this order.
  PlayerPrefsMgr::LoginQuit();
  loginId = "";
  account.clear();
  phono.clear();
  PlayerPrefsMgr::LoginQuitAfter();
  PlayerPrefsMgr::DeleteKey(kCurLoginId);
  PlayerPrefsMgr::DeleteKey(LoginUIManager::kLastAccount);
  PlayerPrefsMgr::DeleteKey(LoginUIManager::kLastPhone);
  LoginUIManager::SetLastUserAccount("");
  LoginUIManager::SetLastUserPhone("");
  // With the account, phone and password emptied, QuiteLoginLastUser finds no credentials and
  // stops logging in by itself.
  LoginUIManager::SetLastUserPwd("");
  PlayerPrefsMgr::Save();
  DiamondBalance::Forget();
  DiamondKeeper::UseGuest();
  // Raised once everything is cleared and saved, so that listeners do not see the old account.
  loggedOut();
}

// Moves both indexes to the same unused slot: 3 becomes 4, and a missing user_index counts as 1
// and becomes 2. Play after leaving an account thus does not continue in its slot.
void LoginNetManager::AdvanceSlot() {
  const int n = PlayerPrefsMgr::GetInt(kUserIndex, 1);
  PlayerPrefsMgr::SetInt(kUserIndex, n + 1);
  PlayerPrefsMgr::SetInt(kCurLoginIndex, n + 1);
  PlayerPrefsMgr::Save();
}

// Sends nothing to the server: the account is cleared locally and a success reply is made up here.
// The callback therefore runs before this method returns.
bool LoginNetManager::SendLogout(std::function<void(const LoginNetResponseData<bool>&)> onFinish) {
  // A running request also blocks logging out; otherwise the reply to a pending login could set
  // loginId again afterwards.
  if (isRequesting || !isLogin()) return false;
  ResetAccount();
  AdvanceSlot();
  LoginNetResponseData<bool> reply;
  reply.code = C::kSuccess;
  if (onFinish) onFinish(reply);
  return true;
}

void LoginNetManager::OnLoginSuccessful() {
  // The toast is skipped when there is no UIManager.
  if (UIManager* ui = UIManager::instance()) ui->ShowTips("Login Successful");
}

std::string LoginNetManager::GetTimeZone() {
  // The standard offset: of January and July, the one without daylight saving.
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  long offset = t.tm_gmtoff;
  // January and July lie in opposite seasons, so where clocks change, one of them normally has
  // standard time: January in the north, July in the south. If neither does, the present offset is
  // kept.
  for (int month : {0, 6}) {
    std::tm probe{};
    probe.tm_year = t.tm_year;
    probe.tm_mon = month;
    probe.tm_mday = 1;
    // Noon keeps the probe clear of clock changes, which usually happen at night.
    probe.tm_hour = 12;
    // -1 makes mktime work out daylight saving itself instead of assuming either state.
    probe.tm_isdst = -1;
    const std::time_t when = std::mktime(&probe);
    std::tm local{};
    localtime_r(&when, &local);
    if (local.tm_isdst == 0) {
      offset = local.tm_gmtoff;
      break;
    }
  }
  // Integer division drops part hours: 3600 gives "+1", 19800 gives "+5", -18000 gives "-5", and 0
  // gives "0" without a sign.
  const long hours = offset / 3600;
  return hours > 0 ? "+" + std::to_string(hours) : std::to_string(hours);
}

std::map<std::string, nlohmann::json> LoginNetManager::GetBasicData() {
  // The last argument turns exceptions off, so malformed text yields a discarded value. That, or
  // JSON that is not an object, returns an empty map.
  const auto j = nlohmann::json::parse(Sdk::GetHeader(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return {};
  return j.get<std::map<std::string, nlohmann::json>>();
}
