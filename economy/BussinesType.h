#pragma once
// The three business lists. Stored keys use the enumerator's name ("GOOD", "BAD", "PRESTIGE").
#include <string>

enum class BussinesType { GOOD = 0, BAD = 1, PRESTIGE = 2 };

// The enumerator's name, as it appears in stored keys.
inline std::string toString(BussinesType t) {
  switch (t) {
    case BussinesType::GOOD: return "GOOD";
    case BussinesType::BAD: return "BAD";
    case BussinesType::PRESTIGE: return "PRESTIGE";
  }
  return std::to_string(static_cast<int>(t));
}
