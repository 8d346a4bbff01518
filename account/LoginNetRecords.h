#pragma once
// The account server's request and reply records, read and written by member name. The client
// writes them and the local back-end reads them, so both speak the same field names.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Members that every request carries, filled by the envelope step; null until then.
struct LoginNetRequestDataBase {
  std::optional<std::map<std::string, nlohmann::json>> basic;
  std::optional<std::string> user_id;
};
void to_json(nlohmann::json& j, const LoginNetRequestDataBase& r);
void from_json(const nlohmann::json& j, LoginNetRequestDataBase& r);

struct LoginNetSendLogin : LoginNetRequestDataBase {
  std::string email, password, phone;
};
struct LoginNetSendRegister : LoginNetRequestDataBase {
  std::string email, phone, password;
};
struct LoginNetSendGetSecureCode : LoginNetRequestDataBase {
  std::string email;
};
struct LoginNetSendResetPwd : LoginNetRequestDataBase {
  std::string captcha, email, newPassword;
};
struct DeleteAccount : LoginNetRequestDataBase {};
struct LoginNetSendVistorLogin : LoginNetRequestDataBase {
  std::string uuid, userId, timeZone;
};
struct LoginNetGetGetCoin : LoginNetRequestDataBase {
  std::int64_t goldCoin = 0;
  std::string userId;
};

void to_json(nlohmann::json& j, const LoginNetSendLogin& r);
void from_json(const nlohmann::json& j, LoginNetSendLogin& r);
void to_json(nlohmann::json& j, const LoginNetSendRegister& r);
void from_json(const nlohmann::json& j, LoginNetSendRegister& r);
void to_json(nlohmann::json& j, const LoginNetSendGetSecureCode& r);
void from_json(const nlohmann::json& j, LoginNetSendGetSecureCode& r);
void to_json(nlohmann::json& j, const LoginNetSendResetPwd& r);
void from_json(const nlohmann::json& j, LoginNetSendResetPwd& r);
void to_json(nlohmann::json& j, const DeleteAccount& r);
void to_json(nlohmann::json& j, const LoginNetSendVistorLogin& r);
void to_json(nlohmann::json& j, const LoginNetGetGetCoin& r);

// Reply data records.
struct LoginNetBackLogin {
  std::string id, liveUserId;
};
struct LoginNetBackVisitorLogin {
  std::string id, token;
};
struct LoginNetBackRefreshToken : LoginNetRequestDataBase {
  std::int32_t expireTime = 0;
  std::string token;
};
struct LoginNetBackResetPwd {};
struct LoginEmpty {};

void to_json(nlohmann::json& j, const LoginNetBackLogin& r);
void from_json(const nlohmann::json& j, LoginNetBackLogin& r);
void from_json(const nlohmann::json& j, LoginNetBackVisitorLogin& r);
void from_json(const nlohmann::json& j, LoginNetBackRefreshToken& r);
// The empty records accept any JSON object (and nothing else).
void from_json(const nlohmann::json& j, LoginNetBackResetPwd& r);
void from_json(const nlohmann::json& j, LoginEmpty& r);

// The diamond balance as the balance load returns it and the upload sends it.
struct Wallet {
  std::int32_t gem = 0;
};
struct ClientData {
  Wallet wallet;
  // The keys of the account's one-time grants; none when the peer sends no such member.
  std::optional<std::vector<std::string>> grants;
};
struct LoadGameData {
  std::optional<ClientData> clientData;
};
void to_json(nlohmann::json& j, const Wallet& r);
void from_json(const nlohmann::json& j, Wallet& r);
void to_json(nlohmann::json& j, const ClientData& r);
void from_json(const nlohmann::json& j, ClientData& r);
void to_json(nlohmann::json& j, const LoadGameData& r);
void from_json(const nlohmann::json& j, LoadGameData& r);
