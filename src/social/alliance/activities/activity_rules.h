#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {
struct EffectCatalogue;
}

namespace kw::social {

/// The minutes of a season.
constexpr int kExpeditionSeason = 10080, kBaguaSeason = 20160, kConquestSeason = 20160;

/// "6天23小时", and with its minutes "6天23小时59分".
std::string SeasonHoursText(int minutesLeft);
std::string SeasonMinutesText(int minutesLeft);

/// A chest: "holder,contents". It has no holder until it is opened.
struct TreasureChest {
    explicit TreasureChest(std::string_view text);

    std::string fromname;
    /// "将印x2+勋章x100"
    std::string content;
};

/// The chests that one victory brought: "id|may pick|chest_chest…".
struct TreasureBatch {
    explicit TreasureBatch(std::string_view text);

    int id = 0;
    bool mayPick = false;
    std::vector<TreasureChest> chests;
};

/// The grade of the best thing among a chest's contents: "R", "SR", "SSR" or "SP".
std::string_view GetUR(std::string_view content, const core::EffectCatalogue& effects);

/// The fields of one line of a ranking.
using RankedFields = std::vector<std::string>;
/// Records of ',' fields, the one with the greatest number in the key field first.
std::vector<RankedFields> RankByField(std::string_view text, char separator, int keyField);

}  // namespace kw::social
