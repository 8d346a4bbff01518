#pragma once
// Keeps the wallet's diamonds across restarts and gets every change to the account's back-end.
// Logged out, the wallet holds the player's own diamonds under "walletdiamond". For an account it
// holds the last known balance under "walletdiamond_" + id, with the mark
// "walletdiamond_unsent_" + id set from a change until the back-end has taken that very count;
// such a count wins over the next balance load and is uploaded again until it went through.
// The account's one-time grants travel with its balance: kept under "walletgrants_" + id, merged
// with the ones each load brings, and a new one marks the balance unsent like a changed count.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DiamondKeeper {
 public:
  static constexpr float kRetrySeconds = 10;
  static constexpr const char* kRetryTimer = "DiamondUploadRetry";

  // Every change of the wallet's diamonds (wired by the composition root): for an account it is
  // marked unsent and uploaded; logged out the wallet's own slot already holds it.
  static void OnWalletChanged(std::int32_t count);
  // A new one-time grant recorded for the account (wired by the composition root): uploaded like
  // a changed count.
  static void OnGrantRecorded(const std::string& key);
  // A balance load of `loginId` answered: the account's unsent count is kept (and uploaded),
  // otherwise the wallet takes `balance`, or the account's last known count when there is none.
  // `grants` join the account's recorded ones, which are known from then on for this login.
  static void Adopt(const std::string& loginId, std::optional<std::int32_t> balance,
                    const std::vector<std::string>& grants = {});
  // The start, before its silent login: the wallet shows the last account's known balance when
  // its credentials are kept (changes offline stay unsent for that account), else the player's own.
  static void ResumeLastAccount(std::string_view lastLoginId, bool credentialsKept);
  // Logged out: back to the player's own diamonds; an account's unsent count stays for its login.
  static void UseGuest();
  // Uploads the account's unsent count when it is logged in with its balance loaded; one upload
  // at a time; a failure is retried after kRetrySeconds, then after twice as long each time (5 min at most).
  static void Upload();

  static std::optional<std::string> account();  // whose balance the wallet holds; none: the player's own
  static bool unsent(std::string_view loginId);
  static std::string slotKey(std::string_view loginId);    // "" for an id that cannot name a key
  static std::string unsentKey(std::string_view loginId);  // "" likewise
  static std::string grantsKey(std::string_view loginId);  // "" likewise

  static void ResetStatics();
};
