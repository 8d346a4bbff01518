#pragma once
// One named place in the game that shows ads under a position id: asks its filters before it
// loads or shows, counts its shows per day of the game clock in stored settings, and turns the
// SDK's callbacks for its id into the game's ad events and its own reactions, on a later frame.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ad/AdType.h"
#include "sdk/ad/IAdFilter.h"
#include "sdk/bridge/SdkAction.h"

class AdEvent;

class AdPosition {
 public:
  static inline const std::string Prefix = "Daily_Count_";

  // Reads the day's count from "Daily_Count_" + name (a count of an earlier day of the game
  // clock starts the new day), registers with the bridge and with the game clock's day change.
  // Both registrations end with the position.
  AdPosition(std::string name, int positionId);
  virtual ~AdPosition();
  AdPosition(const AdPosition&) = delete;
  AdPosition& operator=(const AdPosition&) = delete;

  const int PositionId;
  const std::string Name;

  virtual std::string LogTag() const = 0;

  void setCanCallBack(bool can) { _canCallBack = can; }
  bool canCallBack() const { return _canCallBack; }
  void LoadAd();
  bool HadCache();

  // Appends filters; they are asked in the order added.
  void AddAdFilter(std::initializer_list<std::shared_ptr<IAdFilter>> filters);
  virtual bool CheckFilter4Load() { return true; }
  // Asks every filter in order and stops at the first refusal (later ones are not asked).
  bool CheckFilter4Show();
  // Counts a show for today and tells every filter.
  void OnFilterShow();

  void AddAdListener(const AdAction& listener);
  void RemoveAdListener(const AdAction& listener);

  // The day change: today's count back to 0 and every filter's daily reset. The game clock calls
  // it at local midnight.
  void OnNewDay();

  // The bridge listener: a callback for this position's id is handled on a later frame.
  void OnAction(const std::string& key, int intValue, const std::string& strValue);

  int dailyCount() const { return _dailyCount; }

 protected:
  virtual void onAdLoaded() {}
  virtual void onAdFailed() {}
  virtual void onAdExpanded() {}
  virtual void onAdCollapsed() {}
  virtual void onAdVideoStarted() {}
  virtual void onAdVideoComplete() {}
  virtual void onAdShow() { OnFilterShow(); }
  virtual void onAdClicked() {}
  virtual void onAdClosed() {}
  virtual void onAdReward() {}

  // Only the VIP filters, in order (the load check of banners, interstitials and native ads).
  bool CheckVipFilters();
  // The caller's event (copied, so the caller's stays as it was) with the name as first field.
  AdEvent EventWithName(const AdEvent* adEvent) const;
  // "[Kind,name:" + Name + ",pId:" + id + "]".
  std::string MakeLogTag(const char* kind) const;

  std::optional<std::vector<std::shared_ptr<IAdFilter>>> AdFilters;
  bool _canCallBack = false;

 private:
  void HandleAction(const std::string& key);
  // Starts a new day when the stored count belongs to a day the game clock has left (the app
  // was closed over midnight); stamps the count's day. Needs the clock to know the time.
  // True when it started a new day.
  bool RollDay();
  void StampDay();
  void Notify(AdType type);

  std::string _key;
  std::string _dayKey;  // end of the count's day (Unix seconds), "Daily_Count_" + name + "#day"
  int _dailyCount = 0;
  // A new day began before the filters were added: they get their daily reset as they come,
  // until the first check.
  bool _filterResetOwed = false;
  SdkAction::OnAction _onAction;
  std::vector<AdAction> _adActions;
  // Cleared when the position goes, so a callback step already queued does nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
