/*
 * Turns a list of users into percentage rows for one named measure. A table gives each measure its
 * KWUser field, its range and its labels, and Chart walks that range. In funnel mode a row counts
 * everyone at or above its number, so rows overlap; in difference mode it counts only a band as
 * wide as the step. Shares are always of all the users, not of the row before.
 */
#include "operator/statistics/charts.h"

#include <fmt/format.h>

#include <climits>

#include "base/lookup.h"

namespace kw::console {
namespace {

struct Measure {
    std::string_view name;
    // A pointer to the member that is counted, so one loop serves all the measures.
    int KWUser::*value;
    /// A measure without a funnel label has only the difference mode.
    std::string_view funnelLabel, differenceLabel;
    // Both ends are included.
    int first, last, step = 1;
    /// A difference row counts from its own number less this.
    int lag = 0;
    /// One more row for everything above the last.
    bool withRest = false;
};

// Starts at 0 in steps of 1 and leaves the funnel label empty, which rules out that mode. With a
// last of 10 it gives rows 0 to 10 and one more for everything above.
constexpr Measure Distribution(std::string_view name, int KWUser::*value, std::string_view label, int last = 30) {
    return {.name = name, .value = value, .differenceLabel = label, .first = 0, .last = last, .withRest = true};
}

// The trailing numbers are first, last, step and lag. The final entry runs from -4 to 96 in steps
// of 5, so its bands are -4 to 0, 1 to 5 and so on up to 96 to 100, 21 rows in all.
constexpr Measure kMeasures[] = {
    {"留存", &KWUser::loginday, "留", "流失", 1, 30, 1, 1},
    {"等级", &KWUser::level, "级", "级流失", 1, 30},
    {"任务", &KWUser::currentTaskNum, "任务", "任务流失", 1, 45},
    Distribution("首败", &KWUser::firstdef, "首败分布", 10),
    Distribution("最败", &KWUser::lastdef, "最败分布"),
    Distribution("最败次", &KWUser::lastdefnum, "最败次数分布"),
    Distribution("招成", &KWUser::zhaoxiangvic, "招成分布"),
    Distribution("招次", &KWUser::zhaoxiangnum, "招次分布"),
    Distribution("主次", &KWUser::zhuxiannum, "主次分布"),
    Distribution("村次", &KWUser::cunzhuangnum, "村次分布"),
    {"关好", &KWUser::guanyuhaogan, "", "关好分布", -4, 96, 5},
};

}  // namespace

std::vector<ChartRow> Chart(const Users& users, std::string_view measureName, std::string_view mode) {
    const Measure* measure = FindRow(kMeasures, &Measure::name, measureName);
    const bool funnel = mode == kFunnel;
    // A mode that is neither of the two takes the second branch and also returns no rows.
    if (!measure || (funnel ? measure->funnelLabel.empty() : mode != kDifference)) return {};

    std::vector<ChartRow> rows;
    // The number only labels the row; the count takes values from least to most, both included.
    const auto addRow = [&](int number, int least, int most) {
        const auto count = std::ranges::count_if(users, [&](const auto& user) {
            return (*user).*measure->value >= least && (*user).*measure->value <= most;
        });
        rows.push_back({fmt::format("{}{}", number, funnel ? measure->funnelLabel : measure->differenceLabel),
                        Ratio(count * 100.0, users.size())});
    };
    for (int number = measure->first; number <= measure->last; number += measure->step) {
        // The lag moves only difference rows: with a lag of 1, row 1 counts users whose value is 0
        // and row 30 those at 29, while funnel row 1 still counts from 1 up.
        const int least = funnel ? number : number - measure->lag;
        addRow(number, least, funnel ? INT_MAX : least + measure->step - 1);
    }
    // The extra row repeats the last number in its label: with a last of 10, one row counts
    // exactly 10 and the next, labelled the same, counts 11 and above.
    if (measure->withRest) addRow(measure->last, measure->last + 1, INT_MAX);
    return rows;
}

}  // namespace kw::console
