#pragma once
// The framework's static helpers: the global log switch and log helpers, platform checks, Unix
// time stamps and time formats, number formats, and small list and argument helpers.
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/util/ShopItemCfg.h"

class Util {
 public:
  // ---------------------------------------------------------------------------------------------
  // Log switch and log helpers
  // ---------------------------------------------------------------------------------------------

  // Global log switch; the SDK's test flags set it at SDK start.
  static inline bool IsLog = true;
  // Test-mode switch; nothing in this build turns it on.
  static inline bool IsTestMode = false;

  // Where LogDebug/LogWarning/LogError lines go. The SDK installs its own log at start; without
  // one (or after SetLogSink(nullptr)) the lines go to the engine log.
  using LogSink = std::function<void(eng::LogLevel level, std::string_view text)>;
  static void SetLogSink(LogSink sink);

  // "tag->v1, v2, ..." with a null value written "null" (nullptr, an empty optional, a null
  // pointer or an empty std::any); with no values "tag->".
  template <class... V>
  static std::string ToLogMessage(std::string_view tag, const V&... values) {
    std::string text(tag);
    text += "->";
    bool first = true;
    ((text += first ? "" : ", ", text += ValueText(values), first = false), ...);
    return text;
  }
  // The same for an argument array: its elements are the values.
  static std::string ToLogMessage(std::string_view tag, const std::vector<std::any>& values);

  // Every byte but the unreserved letters, digits and "-._~" as %XX (upper-case hex), for URLs
  // and form bodies.
  static std::string PercentEncode(std::string_view text);

  // Hand the ToLogMessage text to the log sink, only while IsLog is on.
  template <class... V> static void LogDebug(std::string_view tag, const V&... values) {
    if (IsLog) sink(eng::LogLevel::Info, ToLogMessage(tag, values...));
  }
  template <class... V> static void LogWarning(std::string_view tag, const V&... values) {
    if (IsLog) sink(eng::LogLevel::Warning, ToLogMessage(tag, values...));
  }
  template <class... V> static void LogError(std::string_view tag, const V&... values) {
    if (IsLog) sink(eng::LogLevel::Error, ToLogMessage(tag, values...));
  }

  static bool IsIOS();
  static bool IsAndroid();

  // Disables the renderer of the first active scene object with the tag; logs when none has it.
  static void HideMeshRenderByTag(std::string_view tag);

  // ---------------------------------------------------------------------------------------------
  // Time (Unix time stamps count from 1970-01-01 00:00:00 UTC; "now" is the engine's device clock)
  // ---------------------------------------------------------------------------------------------

  static std::int64_t localTimeStamp();
  static std::int64_t localTimeStampMill();
  // A local wall-clock time (in the process's time zone) as whole seconds since the epoch.
  static std::int64_t DateToTimeStamp(const eng::LocalDateTime& localDate);
  static std::int64_t DateToTimeStamp(std::chrono::system_clock::time_point date);
  static std::int64_t DateToTimeStampMill(const eng::LocalDateTime& localDate);
  static std::int64_t DateToTimeStampMill(std::chrono::system_clock::time_point date);
  // The local date-time (process time zone, TZ honoured) of the moment.
  static eng::LocalDateTime TimeStampToDate(std::int64_t secondTick);
  // The UTC time of the moment as "yyyy/MM/dd HH:mm:ss", whatever the time zone.
  static std::string ConvertTimestampToDateTime(std::int64_t timestamp);
  static std::string TimeStampFormat(std::int64_t timeStamp);      // local "yyyy-MM-dd HH:mm:ss"
  static std::string TimeStampFormatDate(std::int64_t timeStamp);  // local "yyyy-MM-dd"
  static std::string TimeLogStr(std::int64_t timeSecond);          // "0", or local "yyyy/MM/dd/HH:mm:ss"

  // At most maxCount parts of "1d 1h 1m 1s"; "0s" when nothing is written.
  static std::string FormatSeconds(std::int64_t seconds, int maxCount);
  // "1D 02:03:04"; the day part only from one day on.
  static std::string FormatSecondsWithDay(std::int64_t seconds);
  // Total hours (not reduced by days), minutes and seconds, zero-padded to two digits.
  static void FormatSeconds(std::int64_t seconds, std::string& hourStr, std::string& minStr,
                            std::string& secStr);
  // Total minutes and seconds, zero-padded to two digits.
  static void FormatSeconds(std::int64_t seconds, std::string& minStr, std::string& secStr);

  // ---------------------------------------------------------------------------------------------
  // Numbers
  // ---------------------------------------------------------------------------------------------

  // keepCount decimals, cut and never rounded up; with isTrimZero trailing zeros (and a bare
  // decimal separator) are dropped.
  static std::string NumberToString(double value, int keepCount, bool isTrimZero);
  // The decimal separator of the number format in use, probed once.
  static char GetDotChar();
  // "0" for v <= 0, else thousands grouped ("1,234,567").
  static std::string ToThousandsString(std::int64_t v);
  // A value held in ten-thousandths, grouped, with up to keepCount decimals (12345678 -> 1,234.56).
  static std::string ToThousandAtomString(std::int64_t atomValue, int keepCount);
  static std::string ToThousandString(double v);
  // Three significant digits and a unit letter, cut not rounded: 1234 -> 1.23k, 123456 -> 123k.
  static std::string ToKMBTUnitString(std::int64_t v);
  static std::string ToKMBTUnitString(std::string_view numberStr);
  // "12k" -> 12000. A text without a (lower-case) unit letter gives 0. A malformed number before
  // the letter logs "format failed：..." as an error and gives no value.
  static std::optional<std::int64_t> KMBTStringToLong(std::string_view str);
  // (value / 10) thousandths with up to three decimals: 12345 -> 1.234.
  static std::string ToUsdStrAuto(std::int64_t value);

  // The current currency's symbol and converted amount. The currency table lives with the
  // payment code, which installs the formatter; without one the amount is written plainly.
  using MoneyFormatter = std::function<std::string(double value, bool trim)>;
  static void SetMoneyFormatter(MoneyFormatter formatter);
  static std::string CurrencyToRateMoneyString(double value, int keepCount);
  static std::string CurrencyToRateMoneyString(double value, int keepCount, bool trim);

  // ---------------------------------------------------------------------------------------------
  // Lists and arguments
  // ---------------------------------------------------------------------------------------------

  static bool HasArrayKey(const std::vector<int>& arr, int cashIndex);
  // Ordinal comparison ignoring (ASCII) letter case.
  static bool EqualsIgnoreCase(std::string_view str1, std::string_view str2);

  // "null" for no list, else "[a,b,c]".
  template <class T> static std::string ListToStr(const std::vector<T>* values) {
    if (!values) return "null";
    std::string text = "[";
    for (std::size_t i = 0; i < values->size(); ++i) {
      if (i) text += ",";
      text += JoinText((*values)[i]);
    }
    return text + "]";
  }
  template <class T> static std::string ListToStr(const std::vector<T>& values) { return ListToStr(&values); }

  // "null" for no rows, else "[" + element `index` of every row joined by ", " + "]"; a row
  // without a (non-null) element at `index` adds nothing.
  template <class T> static std::string List2ToStr(const std::vector<std::vector<T>>* values, int index) {
    if (!values) return "null";
    std::string text = "[";
    bool first = true;
    for (const auto& row : *values) {
      if (index < 0 || static_cast<std::size_t>(index) >= row.size() || isNull(row[index])) continue;
      if (!first) text += ", ";
      text += ValueText(row[index]);
      first = false;
    }
    return text + "]";
  }
  template <class T> static std::string List2ToStr(const std::vector<std::vector<T>>& values, int index) {
    return List2ToStr(&values, index);
  }

  // In-place shuffle with a fresh random source.
  template <class T> static void Shuffle(std::vector<T>& list) {
    std::mt19937 random(std::random_device{}());
    for (std::size_t n = list.size(); n >= 2; --n) {
      std::uniform_int_distribution<std::size_t> pick(0, n - 1);
      std::swap(list[pick(random)], list[n - 1]);
    }
  }

  // Element `index` of an argument array as T; an empty element gives T's empty value; a missing
  // array, a bad index or an element of another type gives the default (logged while IsLog).
  template <class T>
  static T TryGetArgs(const std::vector<std::any>* args, int index, T defaultValue) {
    if (!args || args->empty()) {
      if (IsLog)
        eng::Log::info("GetArgsException on getting index=" + std::to_string(index) +
                       " >>>args is null!!! ");
      return defaultValue;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= args->size()) {
      if (IsLog)
        eng::Log::info("GetArgsException on getting index=" + std::to_string(index) +
                       " >>>error index!!! " + "args Length=" + std::to_string(args->size()));
      return defaultValue;
    }
    const std::any& element = (*args)[index];
    if (!element.has_value()) return T{};
    if (const T* value = std::any_cast<T>(&element)) return *value;
    if (IsLog) {
      std::string defaultName;
      if (!isNull(defaultValue)) defaultName = TypeName(typeid(T));
      eng::Log::info("GetArgsException on getting index=" + std::to_string(index) + " >>> args=" +
                     AnyText(element) + " >>> [" + TypeName(element.type()) + "] can not convert to [" +
                     defaultName + "]");
    }
    return defaultValue;
  }
  template <class T>
  static T TryGetArgs(const std::vector<std::any>& args, int index, T defaultValue) {
    return TryGetArgs<T>(&args, index, std::move(defaultValue));
  }

  // ---------------------------------------------------------------------------------------------
  // Texts of values (used by the helpers above)
  // ---------------------------------------------------------------------------------------------

  // A value as the log lines write it: "null" for null values, "True"/"False" for flags, the
  // shortest exact text for floating-point numbers, numbers of enumerations.
  template <class T> static std::string ValueText(const T& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_array_v<T> && (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)) {
      return std::string(value);
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
      return "null";
    } else if constexpr (std::is_same_v<D, std::any>) {
      return AnyText(value);
    } else if constexpr (std::is_same_v<D, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<D, char>) {
      return std::string(1, value);
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
      return value ? std::string(value) : std::string("null");
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_floating_point_v<D>) {
      return FloatText(static_cast<double>(value), std::is_same_v<D, float>);
    } else if constexpr (std::is_integral_v<D>) {
      return std::to_string(value);
    } else if constexpr (std::is_enum_v<D>) {
      return std::to_string(static_cast<std::underlying_type_t<D>>(value));
    } else if constexpr (IsOptional<D>::value) {
      return value ? ValueText(*value) : std::string("null");
    } else if constexpr (std::is_pointer_v<D> && !std::is_void_v<std::remove_cv_t<std::remove_pointer_t<D>>>) {
      return value ? ValueText(*value) : std::string("null");
    } else if constexpr (std::is_pointer_v<D>) {
      return value ? TypeName(typeid(D)) : std::string("null");
    } else {
      return TypeName(typeid(D));
    }
  }
  static std::string AnyText(const std::any& value);
  // Type names as the log lines write them ("Int32", "String", ...).
  static std::string TypeName(const std::type_info& type);

  // Engine reset between tests: switches, sink and formatter back to their start values.
  static void Reset();

  // ---------------------------------------------------------------------------------------------
  // Cached shop configuration and guide flags (defined in ShopConfigCache.cpp). Every key begins
  // with GameName, the start-up component's build setting, which the shell hands down here.
  // ---------------------------------------------------------------------------------------------

  static inline std::string GameName;
  static constexpr int MaxChunkSize = 1000;  // largest part of a stored long text, in characters
  // The parsed rows by ProductId; null until ShopItemInit.
  static inline std::unique_ptr<std::map<std::int32_t, ::ShopItemCfg::Row>> ShopItemCfg;
  static inline bool ShopConfigInit = false;
  static inline bool LevelGuideOpen = false;
  static inline bool GameDurationOpen = false;
  static inline std::optional<::LevelGuideConfigData> LevelGuideConfigData;
  static inline std::optional<::GameDurationGuideConfigData> GameDurationGuideConfigData;

  static int GetLocalShopConfigVersion();  // -1 when none
  static void SaveLocalShopConfigVersion(int version);  // no flush
  // Stores the text in parts; the old parts go first. Flushes.
  static void SaveLocalShopConfig(const std::optional<std::string>& value);
  // The parts, then the version, written in one save: a crash never leaves a version whose
  // parts are missing (which would make the back-end believe the device is up to date).
  static void CacheShopConfig(int version, const std::string& value);
  // Null when nothing was ever stored, "" when an empty text was.
  static std::optional<std::string> GetLocalShopConfig();
  static void DeleteLongString(std::string_view key);
  // Parses the stored text into ShopItemCfg. A text that does not read, or a row whose ProductId
  // repeats, is logged; the map then holds the rows that read (none for an unreadable text).
  // False when the text did not read.
  static bool ShopItemInit();
  // Built once per process on first request, in ProductId order, and never rebuilt.
  static const std::vector<GeneralProductItemData>& GetShopItemData();

  static void UpdateLevelJumpToClose();
  static void UpdateGameDurationJumpToClose();
  static void UpdateLevelFirstGuide();
  static void UpdateGameDurationFirstGuide();
  // True while the mark is not set.
  static bool GetLevelJumpToClose();
  static bool GetGameDurationJumpToClose();
  static bool GetLevelFirstGuide();
  static bool GetGameDurationFirstGuide();
  // Engine reset between tests: the shop fields back to their start values.
  static void ResetShopConfig();

 private:
  template <class T> struct IsOptional : std::false_type {};
  template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

  template <class T> static bool isNull(const T& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_array_v<T>) return false;
    else if constexpr (std::is_same_v<D, std::nullptr_t>) return true;
    else if constexpr (std::is_pointer_v<D>) return value == nullptr;
    else if constexpr (IsOptional<D>::value) return !value.has_value();
    else if constexpr (std::is_same_v<D, std::any>) return !value.has_value();
    else return false;
  }
  // List elements: a null element joins as an empty text.
  template <class T> static std::string JoinText(const T& value) {
    return isNull(value) ? std::string() : ValueText(value);
  }
  static std::string FloatText(double value, bool isFloat);
  static void sink(eng::LogLevel level, const std::string& text);

  static inline bool s_isCheckDotChar = false;
  static inline char s_dotChar = '.';
  static constexpr char UnitList[5] = {'\0', 'k', 'm', 'b', 't'};
  static constexpr const char* s_timeFormatStrList[4] = {"d", "h", "m", "s"};
};
