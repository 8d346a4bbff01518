/*
 * Holds the strings and sentinel numbers that the game and the native side must agree on. A caller
 * passes a key through Mgr to the bridge and compares the answer with the matching sentinel, while
 * a report from the bridge carries a key that a listener such as SdkAb compares with the constants
 * here. The constant's name is free to change, but its text is the protocol.
 */
#pragma once
// The key table of the native SDK protocol: the no-value answers a bridge gives for a key it does
// not know, and every protocol key. Bridges match keys exactly; listeners ignore case.
#include <cstdint>
#include <string>

// The static inline members let each source file include the table while the program keeps one
// copy of each string.
class SdkConst {
 public:
  // No-value answers; callers test for these.
  static constexpr int DEFAULT_INT = -1;
  // This value is exact in binary, so SdkAb::GetAbFloatValue can compare with == and needs no
  // tolerance. A genuine -1 cannot be told apart from no value.
  static constexpr float DEFAULT_FLOAT = -1.0f;
  // Widening DEFAULT_FLOAT gives exactly this number, so the single-precision answer of a
  // GetDoubleAction listener still matches it.
  static constexpr double DEFAULT_DOUBLE = -1.0;
  // 64 bits because GetLong carries times in milliseconds: 1700000000000 is far above the
  // 2147483647 that a 32-bit int can hold.
  static constexpr std::int64_t DEFAULT_LONG = -1;
  // SdkAb::GetAbStringValue tests with empty() and not against this constant, so the two have to
  // stay in step.
  static inline const std::string DEFAULT_STRING = "";

  // The eleven generic operations.
  static inline const std::string METHOD_ON = "on";
  static inline const std::string METHOD_DO = "do";
  // There is no sentinel for booleans: a false from Is can mean either no or unknown. Only a
  // listener can say "no answer", through its empty optional.
  static inline const std::string METHOD_IS = "is";
  // The one operation whose string argument comes before the integer.
  static inline const std::string METHOD_JUMP = "jump";
  static inline const std::string METHOD_SET = "set";
  static inline const std::string METHOD_GET_INT = "getInt";
  static inline const std::string METHOD_GET_STRING = "getString";
  static inline const std::string METHOD_GET_LONG = "getLong";
  static inline const std::string METHOD_GET_FLOAT = "getFloat";
  static inline const std::string METHOD_GET_DOUBLE = "getDouble";
  // No value is an empty std::any here, which is why the sentinels above have no entry for
  // objects.
  static inline const std::string METHOD_GET_OBJECT = "getObject";

  // Game and pages.
  static inline const std::string GAME = "game";
  // Starts with a capital letter, unlike "gameEnter" below. Since bridges match exactly, the
  // spelling has to stay as it is.
  static inline const std::string GAME_INIT = "GameInit";
  static inline const std::string GAME_ENTER = "gameEnter";
  static inline const std::string PRIVACY_CENTER = "privacyCenter";
  static inline const std::string TERMS_USE = "termsUse";
  static inline const std::string FEEDBACK = "feedback";
  static inline const std::string SEND_EMAIL = "sendEmail";
  static inline const std::string MARKET = "market";
  static inline const std::string URL = "url";
  static inline const std::string AMAZON = "amazon";
  static inline const std::string LAUNCH_APP = "launchApp";

  // Switches and device facts.
  static inline const std::string ALLOW_GAME_FUN = "allowGameFun";
  static inline const std::string HAS_AMAZON = "hasAmazon";
  static inline const std::string IS_INSTALLED = "isInstalled";
  static inline const std::string UPDATE_USER = "updateUser";
  static inline const std::string NETWORK_OK = "networkOk";
  static inline const std::string SDK_READY = "sdkReady";
  static inline const std::string TEST_CONFIG = "testConfig";
  // The text has a capital L in the middle, which the constant's name does not show.
  static inline const std::string BUGLY_ID = "bugLyId";
  static inline const std::string MEDIA_SOURCE = "mediaSource";
  static inline const std::string MEDIA_SOURCE_AD_SET = "mediaSourceAdSet";
  static inline const std::string SYS_LANGUAGE_CODE = "sysLanguageCode";
  static inline const std::string SYS_COUNTRY_CODE = "sysCountryCode";
  static inline const std::string APP_NAME = "appName";
  static inline const std::string EMAIL = "email";
  static inline const std::string HOST = "host";
  static inline const std::string HEADER = "header";
  static inline const std::string GA_ID = "gaId";
  static inline const std::string PRODUCT_ID = "productId";
  static inline const std::string VERSION_NAME = "versionName";
  static inline const std::string NOTCH_SCREEN = "notchScreen";
  static inline const std::string VERSION_CODE = "versionCode";
  static inline const std::string TEST_MODE = "testMode";
  static inline const std::string VELO_LOG = "veloLog";
  static inline const std::string COPY_TEXT_TO_CLIPBOARD = "copyTextToClipboard";
  // SdkLog::write sends a finished log line under this key as the string argument of Set. Mgr::Set
  // compares with it to leave out its own log line, so both places must use this constant.
  static inline const std::string PRINT_LOG = "PrintLog";
  static inline const std::string PACKAGE_NAME = "packageName";

  // Remote configuration.
  static inline const std::string CONFIG_STRING_VALUE = "config_stringValue";
  static inline const std::string CONFIG_BOOLEAN_VALUE = "config_booleanValue";
  static inline const std::string CONFIG_INT_VALUE = "config_intValue";
  // Configuration numbers with a fraction are double, while the A/B family has a float key
  // instead, so the two sets do not mirror each other.
  static inline const std::string CONFIG_DOUBLE_VALUE = "config_doubleValue";

  // A/B values and server time.
  static inline const std::string AB_STRING_VALUE = "ab_stringValue";
  // Asked through Is with the switch name as the string, for example "fun_rate_switch". As Is has
  // no sentinel, SdkAb offers no caller default for it.
  static inline const std::string AB_BOOLEAN_VALUE = "ab_booleanValue";
  // SdkAb::HadInitNtpTime asks this only until a server time report has arrived in the process.
  static inline const std::string AB_HAS_INIT_NTP_TIME = "ab_hasInitNtpTime";
  // The value's own name goes in the string argument; a DEFAULT_INT answer makes SdkAb return the
  // caller's default.
  static inline const std::string AB_INT_VALUE = "ab_intValue";
  static inline const std::string AB_FLOAT_VALUE = "ab_floatValue";
  // SdkAb::HandleAction has no branch for this key, so a failure report leaves the cached switch
  // alone and runs no listener.
  static inline const std::string AB_ON_FAILED = "ab_onFailed";
  // Makes SdkAb read "allowGameFun" again and then run its A/B listeners.
  static inline const std::string AB_ON_SUCCESS = "ab_onSuccess";
  // Marks the server time as known in SdkAb and then runs the server-time listeners.
  static inline const std::string AB_ON_CURRENT_SERVER_TIME = "ab_onCurrentServerTime";
  static inline const std::string AB_NTP_COUNTRY_CODE = "ab_ntpCountryCode";
  // Read with GetLong; the answer is passed on unchecked, so callers have to test for
  // DEFAULT_LONG.
  static inline const std::string AB_NTP_TIME = "ab_ntpTime";

  // Ad commands.
  static inline const std::string AD_LOAD_AD = "ad_loadAd";
  // The digit 2 is part of the text, as in the other load2Show keys.
  static inline const std::string AD_LOAD_2_SHOW_BANNER = "ad_load2ShowBanner";
  static inline const std::string AD_LOAD_REWARD_AD = "ad_loadRewardAd";
  static inline const std::string AD_LOAD_2_SHOW_REWARD = "ad_load2ShowReward";
  static inline const std::string AD_LOAD_2_SHOW_NATIVE = "ad_load2ShowNative";
  // The first "ad_" is the family prefix and the second "ad" belongs to the key, so the repetition
  // is needed.
  static inline const std::string AD_AD_PAGE_SHOW = "ad_adPageShow";
  static inline const std::string AD_AD_PAGE_CLICK = "ad_adPageClick";
  static inline const std::string AD_HAD_CACHE = "ad_hadCache";
  static inline const std::string AD_SHOW_AD = "ad_showAd";
  static inline const std::string AD_CLOSE_AD = "ad_closeAd";
  static inline const std::string AD_SHOW_OPEN_AD = "ad_showOpenAd";
  static inline const std::string AD_SHOW_REWARD_AD = "ad_showRewardAd";
  static inline const std::string AD_SHOW_OR_LOAD_AD = "ad_showOrLoadAd";
  static inline const std::string AD_REWARD_AD_TIMES = "ad_rewardAdTimes";
  static inline const std::string AD_FULL_AD_TIMES = "ad_fullAdTimes";
  static inline const std::string AD_BANNER_VISIBLE = "ad_bannerVisible";
  static inline const std::string AD_NATIVE_VISIBLE = "ad_nativeVisible";
  static inline const std::string AD_NATIVE_UPDATE_XY_WH = "ad_nativeUpdateXyWh";
  static inline const std::string AD_NATIVE_AD_IS_FILL_VIEW = "ad_nativeAdIsFillView";

  // Ad callbacks.
  static inline const std::string AD_ON_AD_CLICKED = "ad_onAdClicked";
  // If an ad callback key reaches SdkAb::OnAction, it is still posted to the main thread, where it
  // matches no branch and is dropped.
  static inline const std::string AD_ON_AD_CLOSED = "ad_onAdClosed";
  static inline const std::string AD_ON_AD_LOADED = "ad_onAdLoaded";
  static inline const std::string AD_ON_AD_FAILED = "ad_onAdFailed";
  static inline const std::string AD_ON_AD_SHOW = "ad_onAdShow";
  static inline const std::string AD_ON_AD_COLLAPSED = "ad_onAdCollapsed";
  static inline const std::string AD_ON_AD_EXPANDED = "ad_onAdExpanded";
  static inline const std::string AD_ON_AD_REWARD_VERIFY = "ad_onAdRewardVerify";
  static inline const std::string AD_ON_AD_VIDEO_COMPLETE = "ad_onAdVideoComplete";
  static inline const std::string AD_ON_AD_VIDEO_STARTED = "ad_onAdVideoStarted";

  // Tracking.
  static inline const std::string TRACK = "track";

  // Reserved; nothing sends these.
  static inline const std::string FS_INIT = "fs_init";
  static inline const std::string FS_CHECK = "fs_check";
  static inline const std::string FS_ENTER = "fs_enter";
  static inline const std::string FS_APP_LANGUAGE_CODE = "fs_appLanguageCode";
  static inline const std::string FS_SHARE_APP_SWITCH = "fs_shareAppSwitch";
  static inline const std::string FS_APP_CURRENCY = "fs_appCurrency";
  static inline const std::string FS_SET_MAIN_GAME_AND_BASE_WITHDRAW_THRESHOLD = "fs_setMainGameAndBaseWithdrawThreshold";
  // Ends in a capital "IDs", which an exact match depends on.
  static inline const std::string FS_SET_FISSION_GAME_WITH_IDS = "fs_setFissionGameWithIDs";
  static inline const std::string FS_SET_FISSION_LISTENER = "fs_setFissionListener";

  // The SDK configuration JSON.
  static inline const std::string JSON_NAME = "util_getConfigJson";
};
