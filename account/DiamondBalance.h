#pragma once
// The diamond balance at the back-end: loaded after every successful login, uploaded after
// purchases in the game's diamond shop. An upload waits for a successful load of the current
// login, so a device never overwrites the account's diamonds with its own count.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account/LoginNetRecords.h"

class DiamondBalance {
 public:
  // Posts the balance load for the logged-in account; callback runs only when it succeeded (and
  // the same login is still current). Marks the balance as loaded for that login.
  static void GetGemNum(std::function<void(const LoadGameData&)> callback);
  // Loads the balance and the account's one-time grants into the wallet through DiamondKeeper
  // (a reply without grants holds none): a count of this account that was not
  // uploaded yet wins over it; a reply without a balance sets 0 when `zeroWithoutBalance`, else
  // keeps the account's last known count. A failed load changes nothing.
  static void LoadIntoWallet(bool zeroWithoutBalance);
  // Uploads the whole balance with the keys of the account's one-time grants (the back-end adds
  // them to the ones it holds); refused (logged) while no load has succeeded for the current
  // login. False when refused (`done` then never runs); else `done(ok)` runs once with the reply.
  static bool SaveGemNum(std::int32_t num, const std::vector<std::string>& grants = {},
                         std::function<void(bool ok)> done = nullptr);
  // A new login attempt or a logout: the balance is no longer known for the login.
  static void Forget();
  static bool loaded();
};
