#pragma once

#include "operator/statistics/kw_user.h"

namespace kw::console {

constexpr std::string_view kFunnel = "漏斗", kDifference = "差值";

struct ChartRow {
    std::string name;
    /// Of all the users, in percent; 0 when there are none.
    float share = 0;
};

/// No rows for an unknown measure, or for a mode that the measure lacks.
std::vector<ChartRow> Chart(const Users& users, std::string_view measure, std::string_view mode);

}  // namespace kw::console
