#include "account/LoginNetRecords.h"

#include "account/BackendContract.h"

namespace C = BackendContract;
using nlohmann::json;

namespace {
// A member that is present must have the member's type; a missing one keeps the default.
template <class T> void read(const json& j, std::string_view name, T& out) {
  if (auto it = j.find(name); it != j.end() && !it->is_null()) out = it->get<T>();
}
void requireObject(const json& j) {
  if (!j.is_object()) throw json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
}
std::string key(std::string_view k) { return std::string(k); }
}  // namespace

void to_json(json& j, const LoginNetRequestDataBase& r) {
  if (!j.is_object()) j = json::object();
  j[key(C::kBasic)] = r.basic ? json(*r.basic) : json(nullptr);
  j[key(C::kUserIdSnake)] = r.user_id ? json(*r.user_id) : json(nullptr);
}
void from_json(const json& j, LoginNetRequestDataBase& r) {
  requireObject(j);
  if (auto it = j.find(C::kBasic); it != j.end() && it->is_object()) r.basic = it->get<std::map<std::string, json>>();
  if (auto it = j.find(C::kUserIdSnake); it != j.end() && it->is_string()) r.user_id = it->get<std::string>();
}

void to_json(json& j, const LoginNetSendLogin& r) {
  j = {{key(C::kEmail), r.email}, {key(C::kPassword), r.password}, {key(C::kPhone), r.phone}};
  to_json(j, static_cast<const LoginNetRequestDataBase&>(r));
}
void from_json(const json& j, LoginNetSendLogin& r) {
  from_json(j, static_cast<LoginNetRequestDataBase&>(r));
  read(j, C::kEmail, r.email);
  read(j, C::kPassword, r.password);
  read(j, C::kPhone, r.phone);
}
void to_json(json& j, const LoginNetSendRegister& r) {
  j = {{key(C::kEmail), r.email}, {key(C::kPhone), r.phone}, {key(C::kPassword), r.password}};
  to_json(j, static_cast<const LoginNetRequestDataBase&>(r));
}
void from_json(const json& j, LoginNetSendRegister& r) {
  from_json(j, static_cast<LoginNetRequestDataBase&>(r));
  read(j, C::kEmail, r.email);
  read(j, C::kPhone, r.phone);
  read(j, C::kPassword, r.password);
}
void to_json(json& j, const LoginNetSendGetSecureCode& r) {
  j = {{key(C::kEmail), r.email}};
  to_json(j, static_cast<const LoginNetRequestDataBase&>(r));
}
void from_json(const json& j, LoginNetSendGetSecureCode& r) {
  from_json(j, static_cast<LoginNetRequestDataBase&>(r));
  read(j, C::kEmail, r.email);
}
void to_json(json& j, const LoginNetSendResetPwd& r) {
  j = {{key(C::kCaptcha), r.captcha}, {key(C::kEmail), r.email}, {key(C::kNewPassword), r.newPassword}};
  to_json(j, static_cast<const LoginNetRequestDataBase&>(r));
}
void from_json(const json& j, LoginNetSendResetPwd& r) {
  from_json(j, static_cast<LoginNetRequestDataBase&>(r));
  read(j, C::kCaptcha, r.captcha);
  read(j, C::kEmail, r.email);
  read(j, C::kNewPassword, r.newPassword);
}
void to_json(json& j, const DeleteAccount& r) {
  j = json::object();
  to_json(j, static_cast<const LoginNetRequestDataBase&>(r));
}
void to_json(json& j, const LoginNetSendVistorLogin& r) {
  j = {{key(C::kUuid), r.uuid}, {key(C::kUserId), r.userId}, {key(C::kTimeZone), r.timeZone}};
  to_json(j, static_cast<const LoginNetRequestDataBase&>(r));
}
void to_json(json& j, const LoginNetGetGetCoin& r) {
  j = {{key(C::kGoldCoin), r.goldCoin}, {key(C::kUserId), r.userId}};
  to_json(j, static_cast<const LoginNetRequestDataBase&>(r));
}

void to_json(json& j, const LoginNetBackLogin& r) { j = {{key(C::kId), r.id}, {key(C::kLiveUserId), r.liveUserId}}; }
void from_json(const json& j, LoginNetBackLogin& r) {
  requireObject(j);
  read(j, C::kId, r.id);
  read(j, C::kLiveUserId, r.liveUserId);
}
void from_json(const json& j, LoginNetBackVisitorLogin& r) {
  requireObject(j);
  read(j, C::kId, r.id);
  read(j, C::kToken, r.token);
}
void from_json(const json& j, LoginNetBackRefreshToken& r) {
  from_json(j, static_cast<LoginNetRequestDataBase&>(r));
  read(j, "expireTime", r.expireTime);
  read(j, C::kToken, r.token);
}
void from_json(const json& j, LoginNetBackResetPwd&) { requireObject(j); }
void from_json(const json& j, LoginEmpty&) { requireObject(j); }

void to_json(json& j, const Wallet& r) { j = {{key(C::kGem), r.gem}}; }
void from_json(const json& j, Wallet& r) {
  requireObject(j);
  read(j, C::kGem, r.gem);
}
void to_json(json& j, const ClientData& r) {
  j = {{key(C::kWallet), r.wallet}};
  if (r.grants) j[key(C::kGrants)] = *r.grants;
}
void from_json(const json& j, ClientData& r) {
  requireObject(j);
  read(j, C::kWallet, r.wallet);
  // A grants member of the wrong shape fails the whole record: a one-time reward is better
  // offered later than given twice.
  if (auto it = j.find(C::kGrants); it != j.end() && !it->is_null()) r.grants = it->get<std::vector<std::string>>();
}
void to_json(json& j, const LoadGameData& r) {
  j = json::object();
  if (r.clientData) j[key(C::kClientData)] = *r.clientData;
}
void from_json(const json& j, LoadGameData& r) {
  requireObject(j);
  if (auto it = j.find(C::kClientData); it != j.end() && !it->is_null()) r.clientData = it->get<ClientData>();
}
