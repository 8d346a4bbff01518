#pragma once
// One reply of the account server: its code, texts, raw data member and the data converted to T.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/BackendContract.h"

template <class T>
struct LoginNetResponseData {
  nlohmann::json data;             // the data member as received (null when absent)
  std::optional<T> dataObject;     // empty when the data is absent or does not convert
  std::int32_t code = -1;          // -1: no reply (transport failure, time-out, HTTP error, unreadable)
  std::string description;
  std::string message;             // empty: the dialogs treat the failure as a network failure
  std::int64_t timestamp = 0;
  std::int64_t goldCoin = 0;

  bool isSuccess() const { return code == BackendContract::kSuccess; }
  bool isRejectLogin() const {
    return code == BackendContract::kRejectLogin1 || code == BackendContract::kRejectLogin2 ||
           code == BackendContract::kRejectLogin3;
  }
  bool isForceLogin() const { return code == BackendContract::kForceLogin; }
  bool isEmailOrPwdError() const { return !isRejectLogin() && !isForceLogin() && !message.empty(); }
};
