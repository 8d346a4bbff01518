#pragma once
// A calendar moment kept in the settings store as six integer settings under one key prefix
// (key + "year", "mon", "day", "hour", "min", "sec"). The caller decides which clock it saves.
#include <string>
#include <string_view>

#include "engine/core/Time.h"

class DateSaver {
 public:
  static inline const std::string yearKey = "year";
  static inline const std::string monthKey = "mon";
  static inline const std::string dayKey = "day";
  static inline const std::string hourKey = "hour";
  static inline const std::string minuteKey = "min";
  static inline const std::string secondKey = "sec";

  // Writes the six settings (whole seconds); does not flush the store.
  static void saveDate(const eng::LocalDateTime& moment, std::string_view key);
  // Each missing setting takes its own default (2016-01-01 01:01:01 when nothing is stored).
  // A stored combination that is no calendar moment is brought into range and logged.
  static eng::LocalDateTime loadDate(std::string_view key);
  static void eraseDate(std::string_view key);
};
