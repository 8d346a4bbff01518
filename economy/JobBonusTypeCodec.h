/*
 * Turns a JSON value into a JobBonusType, matching names exactly, case included, and assigning the
 * result only on success.
 */
#pragma once
// Scene data for a job bonus: its name ("NONE", "REVENUE", ...) or its number.
#include "economy/JobBonusType.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

namespace eng {

template <>
struct FieldCodec<JobBonusType, void> {
  static bool read(JobBonusType& out, const nlohmann::json& v, LoadContext& ctx) {
    // A new enumerator must be added here and to the upper bound below, or scene data naming it is
    // refused.
    constexpr JobBonusType all[] = {JobBonusType::NONE, JobBonusType::REVENUE, JobBonusType::ALLREVENUE,
                                    JobBonusType::REDUCE, JobBonusType::ALLREDUCE};
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      for (JobBonusType t : all)
        if (toString(t) == s) {
          out = t;
          return true;
        }
      return ctx.fail("\"" + s + "\" is not a job bonus (NONE, REVENUE, ALLREVENUE, REDUCE or ALLREDUCE)");
    }
    if (v.is_number_integer()) {
      const auto n = v.get<std::int64_t>();
      // Checked before the cast: 4294967297 would otherwise narrow to 1 and pass as REVENUE.
      if (n < 0 || n > 4) return ctx.fail("job bonus " + std::to_string(n) + " is not 0 to 4");
      out = static_cast<JobBonusType>(n);
      return true;
    }
    return failKind(ctx, "a job bonus name or number", v);
  }
};

}  // namespace eng
