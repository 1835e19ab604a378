#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"

namespace kw::campaigns {

/// A counter of the conquest, or something that is raised by levels.
struct ShangluoItem {
    explicit ShangluoItem(std::string_view info);

    bool IsAtTop() const { return num >= nummax; }

    std::string name;
    /// What each level gives and costs: see base/level_steps.h.
    std::string desc;
    /// The count, or the level.
    int num = 0;
    /// "bingfa" for tactics, "keji" for technology; any other is a counter.
    std::string type;
    int nummax = 0;
};

/// An offer of the exploration shop: "name,grade,price in gold".
struct ExplorationOffer {
    explicit ExplorationOffer(std::string_view info);

    std::string name, grade, price;
};

/// The player's standing in the conquest: "figures|items|offers", each a '_' list.
struct ConquestStatus {
    ConquestStatus() = default;
    explicit ConquestStatus(std::string_view info);

    /// Null, or 0, when the player has no such item.
    std::shared_ptr<ShangluoItem> GetShangluoItem(std::string_view name) const;
    int GetShangluoItemNum(std::string_view name) const;

    std::string title, territories, territoryLimit, power, grain, grainLimit;
    // Recruiting and emergency recruiting: the counts, whether each is under way, and its seconds left.
    int shangluozhengbingnum = 0, shangluorestnum = 0;
    bool iszhengbing = false, isresting = false;
    int zhengbingtime = 0, resttime = 0;
    /// The recruiting rate, in percent.
    int zhengbingbilinum = 0;
    /// The salary, in gold.
    std::string fenglu;

    Records<ShangluoItem> items;
    Records<ExplorationOffer> tansuos;
};

/// The grade of something found by exploring; "" for anything else.
std::string_view FindGrade(std::string_view find);

}  // namespace kw::campaigns
