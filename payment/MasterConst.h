#pragma once
// A few framework constants and switches of the payment layer.
namespace Configure::Master {
struct MasterConst {
  static constexpr bool UseNetworkTime = true;
  static constexpr int RequestNetworkTimeMode = 0;
  static constexpr bool TestAllowFunGameSwitch = true;
  static constexpr float TestAllowFunGameSwitchInterval = 5.0f;
  static inline bool ValidPausePhysic2D = false;
  static inline bool ValidPausePhysic3D = false;
  static inline int FlyRewardCashSize = 98;
  static inline int FlyRewardGoldSize = 78;
  static inline bool UseCurrency = true;  // the currency follows the player's country
};
}  // namespace Configure::Master
