#pragma once
// What the game and the account and payment back-end agree on, written once: the paths under
// the API host, the member names of the plain JSON envelope and reply, and the reply codes. The
// game's clients and the local back-end (tools/backend) both read them from here.
#include <string_view>

namespace BackendContract {

// Paths under the API host.
inline constexpr std::string_view kSys = "/hpay/sys/";
inline constexpr std::string_view kReward = "/hpay/reward/";
inline constexpr std::string_view kRegister = "register";
inline constexpr std::string_view kLogin = "login";
inline constexpr std::string_view kLogout = "logout";
inline constexpr std::string_view kRefreshToken = "token/refresh";
inline constexpr std::string_view kResetPwd = "password/reset";
inline constexpr std::string_view kGetSecureCode = "password/find";
inline constexpr std::string_view kVistorLogin = "vistorLogin";
inline constexpr std::string_view kDeleteAccount = "del";
inline constexpr std::string_view kUpLoadData = "sync/data/upload";
inline constexpr std::string_view kLoadData = "sync/data/load";
inline constexpr std::string_view kListHistory = "hpay/web/reward/list_history";
inline constexpr std::string_view kGetCoin = "/ss-apis/acct/v1.0/extra_user/get_coin";
inline constexpr std::string_view kAddCoin = "/ss-apis/acct/v1.0/extra_user/add_coin";
inline constexpr std::string_view kPayConfig = "/hpay/config";
inline constexpr std::string_view kPayLink = "/hpay/link";
inline constexpr std::string_view kRewardList = "list";
inline constexpr std::string_view kClaim = "claim";

// The plain JSON envelope around every account request record.
inline constexpr std::string_view kRequestData = "requestData";
inline constexpr std::string_view kRequestDataText = "request_data";  // also the encrypted form's one field
inline constexpr std::string_view kSign = "sign";
inline constexpr std::string_view kTimestamp = "timestamp";
inline constexpr std::string_view kBasic = "basic";
inline constexpr std::string_view kProductId = "product_id";
inline constexpr std::string_view kUserIdSnake = "user_id";

// Request members.
inline constexpr std::string_view kEmail = "email";
inline constexpr std::string_view kPassword = "password";
inline constexpr std::string_view kPhone = "phone";
inline constexpr std::string_view kCaptcha = "captcha";
inline constexpr std::string_view kNewPassword = "newPassword";
inline constexpr std::string_view kUserId = "userId";  // the encrypted form's user id
inline constexpr std::string_view kUuid = "uuid";
inline constexpr std::string_view kTimeZone = "timeZone";
inline constexpr std::string_view kGoldCoin = "goldCoin";

// Reply members.
inline constexpr std::string_view kCode = "code";
inline constexpr std::string_view kMessage = "message";
inline constexpr std::string_view kDescription = "description";
inline constexpr std::string_view kData = "data";
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kLiveUserId = "liveUserId";
inline constexpr std::string_view kToken = "token";
inline constexpr std::string_view kClientData = "clientData";
inline constexpr std::string_view kWallet = "wallet";
inline constexpr std::string_view kGem = "gem";
// The account's one-time grants beside its wallet (an array of keys, in the load reply's
// clientData and in the upload's data); optional: a peer without it knows of none.
inline constexpr std::string_view kGrants = "grants";

// Reply codes.
inline constexpr int kSuccess = 200;
inline constexpr int kRejectLogin1 = 1002501;
inline constexpr int kRejectLogin2 = 1002502;
inline constexpr int kRejectLogin3 = 1002503;
inline constexpr int kForceLogin = 1002203;
inline constexpr int kWrongSecureCode = 1002201;

// The encrypted form's headers and their fixed values.
inline constexpr std::string_view kHeaderVersion = "s-encode-v1";
inline constexpr std::string_view kHeaderVersionValue = "s0514";
inline constexpr std::string_view kHeaderRsa = "s-encode-rsa";
inline constexpr std::string_view kHeaderSign = "s-encode-sign";
inline constexpr std::string_view kHeaderTimestamp = "s-encode-timestamp";
inline constexpr std::string_view kHeaderPostId = "REQ_POST_ID";

}  // namespace BackendContract
