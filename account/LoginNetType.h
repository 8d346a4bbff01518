#pragma once
// The back-end endpoints of the account server and the payment back-end.
#include <cstdint>

enum class LoginNetType : std::int32_t {
  Register = 0,
  Login = 1,
  Logout = 2,
  RefreshToken = 3,
  ResetPwd = 4,
  GetSecureCode = 5,
  VistorLogin = 6,
  GetCoin = 7,
  AddCoin = 8,
  GetPayConfig = 9,
  GetPayLink = 10,
  RewardList = 11,
  Claim = 12,
  DeleteAccount = 13,
  UpLoadData = 14,
  LoadData = 15,
  List_History = 16,
};
