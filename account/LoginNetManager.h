#pragma once
// The client of the account server: the endpoint table, the plain JSON envelope, one request at
// a time, the reply decoding, and the login state that the account and payment code reads. The
// account flows on top of it (silent login, logout, reset, slot keys) are its operations too.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "account/AESHelper.h"
#include "account/AccountKeys.h"
#include "account/AccountLog.h"
#include "account/LoginNetRecords.h"
#include "account/LoginNetResponseData.h"
#include "account/LoginNetType.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "framework/core/SEventDispatch.h"
#include "framework/core/SManager.h"
#include "framework/util/Util.h"

class LoginNetManager : public SManager<LoginNetManager> {
 public:
  enum class EventType { OnLogin = 0 };
  // Nothing raises OnLogin; the payment side listens to loggedIn / loggedOut below.
  class Listener : public SEventDispatch<EventType> {
   public:
    void OnLogin(const void* owner, Action callback) { Add(owner, EventType::OnLogin, std::move(callback)); }
  };

  struct EncryptionData {
    std::string strData, rsaEncKey, sign, strStamp;
  };

  static constexpr double kTimeoutSeconds = 15;

  Listener listener;
  std::map<LoginNetType, std::string> urls;  // built once, with the host of that moment
  std::optional<std::string> loginId;        // null or "": nobody is logged in
  std::string account;                       // e-mail of the current or last login attempt
  std::string phono;                         // dialling code + number of the current or last attempt
  std::int64_t errorResponseCode = 0;
  std::string liveUserId;
  bool isRequesting = false;

  // Signals to the layers above: a login succeeded (reward polling starts), the account was
  // forgotten locally (polling stops).
  eng::Event<> loggedIn;
  eng::Event<> loggedOut;

  LoginNetManager();

  bool isLogin() const { return loginId && !loginId->empty(); }
  bool isSignUpOK() const { return !account.empty(); }
  static bool IsLog() { return Util::IsLog; }
  static std::int64_t localTimeStamp() { return Util::localTimeStamp(); }
  static std::int64_t localTimeStampMill() { return Util::localTimeStampMill(); }

  // The API host H, read afresh on every call; MAIN_URL is H + "/hpay/sys/", Reward_URL H + "/hpay/reward/".
  static std::string URL();
  static std::string GetURL() { return URL(); }
  static std::string MAIN_URL();
  static std::string Reward_URL();

  // Each Send returns false when refused (its callback never runs); true when the request has
  // started: the callback then runs exactly once, on a later frame.
  bool SendRegisterAccount(LoginNetSendRegister data, std::function<void(const LoginNetResponseData<nlohmann::json>&)> onFinish);
  bool SendLogin(LoginNetSendLogin data, std::function<void(const LoginNetResponseData<LoginNetBackLogin>&)> onFinish,
                 bool requestTips);
  bool SendGetSecureCode(LoginNetSendGetSecureCode data, std::function<void(const LoginNetResponseData<LoginEmpty>&)> onFinish);
  bool SendResetPwd(LoginNetSendResetPwd data, std::function<void(const LoginNetResponseData<LoginNetBackResetPwd>&)> onFinish);
  // The callback receives only the reply's code.
  bool SendDeleteAccount(std::function<void(const LoginNetResponseData<bool>&)> onFinish);
  bool SendVisitorLogin(std::function<void(const LoginNetResponseData<LoginNetBackVisitorLogin>&)> onFinish);
  bool SendRefreshToken(std::function<void(const LoginNetResponseData<LoginNetBackRefreshToken>&)> onFinish);
  void AddGoldHttp(std::int64_t gold);

  // Flows. The silent login with the stored account; loginCallback(success) runs once, except
  // when a request is already running (then nothing happens).
  void QuiteLoginLastUser(std::function<void(bool)> loginCallback);
  // Forgets the logged-in account locally (stored last account and credential included); the
  // wallet goes back to the player's own diamonds.
  void ResetAccount();
  // The start without a login yet: the wallet shows the last account's known diamonds when its
  // credentials are kept, else the player's own.
  static void KeepLastBalance();
  // Local logout: refused while a request runs or nobody is logged in; otherwise calls back at
  // once with code 200. Nothing is sent to the server.
  bool SendLogout(std::function<void(const LoginNetResponseData<bool>&)> onFinish);
  bool SendAccountDeletion(std::function<void(const LoginNetResponseData<bool>&)> onFinish) {
    return SendLogout(std::move(onFinish));
  }

  // The envelope: basic {"product_id"} and, when a login id is held (even ""), user_id.
  template <class T> EncryptionData RequestDataToJson(T& record) {
    record.basic = std::map<std::string, nlohmann::json>{{std::string(BackendContract::kProductId), ProductId()}};
    if (loginId) record.user_id = *loginId;
    nlohmann::json envelope = {{std::string(BackendContract::kRequestData), record},
                               {std::string(BackendContract::kRequestDataText), ""},
                               {std::string(BackendContract::kSign), ""},
                               {std::string(BackendContract::kTimestamp), 0}};
    return EncryptionData{envelope.dump(), "", "", ""};
  }
  // Starts the request; onResponse gets the reply body, or null on any failure.
  void DoSendRequest(LoginNetType netType, const EncryptionData& encryptionData,
                     std::function<void(const std::optional<std::string>&)> onResponse, bool requestingTips);

  template <class T> static LoginNetResponseData<T> ByteToResponseData(const std::optional<std::string>& bytes);
  // The data member as T: an object converts directly; a text is tried as JSON, then as AES text
  // under the fixed vector; anything else gives null.
  template <class T> static std::optional<T> DecryptData(const nlohmann::json& value);

  void OnLoginSuccessful();
  // The hours of the device's standard UTC offset: "+8", "0", "-5".
  static std::string GetTimeZone();
  static std::map<std::string, nlohmann::json> GetBasicData();

  // The product id of the start-up component's build settings (0 without one).
  static int ProductId();

 private:
  bool Refused(std::string_view what) const;
  void OnLoginReply(const LoginNetResponseData<LoginNetBackLogin>& reply);
  void AdvanceSlot();
  static void LogDecryptFailure(const std::type_info& type, const nlohmann::json& value, std::string_view why);
  template <class T> static std::optional<T> Convert(const nlohmann::json& j) {
    try {
      return j.get<T>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }
};

template <class T>
LoginNetResponseData<T> LoginNetManager::ByteToResponseData(const std::optional<std::string>& bytes) {
  LoginNetResponseData<T> reply;
  if (!bytes) return reply;
  const auto j = nlohmann::json::parse(*bytes, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    eng::Log::error("LoginNetManager: the reply is not a JSON object (" + std::to_string(bytes->size()) + " bytes)");
    return reply;
  }
  namespace C = BackendContract;
  auto code = j.find(C::kCode);
  if (code == j.end() || !code->is_number_integer()) {
    eng::Log::error("LoginNetManager: the reply has no integer code");
    return reply;
  }
  reply.code = code->get<std::int32_t>();
  if (auto it = j.find(C::kMessage); it != j.end() && it->is_string()) reply.message = it->get<std::string>();
  if (auto it = j.find(C::kDescription); it != j.end() && it->is_string()) reply.description = it->get<std::string>();
  if (auto it = j.find(C::kTimestamp); it != j.end() && it->is_number_integer()) reply.timestamp = it->get<std::int64_t>();
  if (auto it = j.find(C::kData); it != j.end()) reply.data = *it;
  if (reply.data.is_boolean()) {
    if constexpr (std::is_same_v<T, bool>) reply.dataObject = reply.data.is_boolean() && reply.data == true;
    else eng::Log::error("LoginNetManager: a flag cannot be read as the reply's data record");
  } else {
    reply.dataObject = DecryptData<T>(reply.data);
  }
  return reply;
}

template <class T> std::optional<T> LoginNetManager::DecryptData(const nlohmann::json& value) {
  if (value.is_object()) {
    auto converted = Convert<T>(value);
    if (!converted) LogDecryptFailure(typeid(T), value, "the object does not fit the record");
    return converted;
  }
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  const auto asJson = nlohmann::json::parse(text, nullptr, false);
  if (!asJson.is_discarded()) {
    if (auto converted = Convert<T>(asJson)) return converted;
  }
  eng::Log::error("LoginNetManager: the data text is not JSON of the record; reading it as encrypted text");
  if (auto plain = Encrypt::AESHelper::Decrypt(text, AccountKeys::Current().KAVEL_AES_INITVECTOR)) {
    const auto decrypted = nlohmann::json::parse(*plain, nullptr, false);
    if (!decrypted.is_discarded())
      if (auto converted = Convert<T>(decrypted)) return converted;
  }
  LogDecryptFailure(typeid(T), value, "neither JSON nor encrypted JSON of the record");
  if constexpr (std::is_same_v<T, std::string>) return text;
  return std::nullopt;
}
