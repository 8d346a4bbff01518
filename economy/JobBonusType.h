#pragma once
// What a promotion grants the businesses: more revenue or lower prices, for one row or a list.
#include <string>

enum class JobBonusType { NONE = 0, REVENUE = 1, ALLREVENUE = 2, REDUCE = 3, ALLREDUCE = 4 };

inline std::string toString(JobBonusType t) {
  switch (t) {
    case JobBonusType::NONE: return "NONE";
    case JobBonusType::REVENUE: return "REVENUE";
    case JobBonusType::ALLREVENUE: return "ALLREVENUE";
    case JobBonusType::REDUCE: return "REDUCE";
    case JobBonusType::ALLREDUCE: return "ALLREDUCE";
  }
  return std::to_string(static_cast<int>(t));
}
