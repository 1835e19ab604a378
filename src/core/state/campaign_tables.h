#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/text_map.h"

namespace kw::core {

/// The campaigns (zhanyi) and their stages (guanqia).
struct CampaignTables {
    /// Replaces every table, from the campaigns, their stages and their line-up sizes.
    void InitZhanyiGuanqia(std::string_view info, std::string_view guanqiainfo, std::string_view guanqiachuzhannuminfo);

    /// In step with each other: the names, the soul sets that they drop, and the rewards for a first clear.
    std::vector<std::string> zhanyis, zhanyijianghuns, zhanyishoutongjianglis;
    /// By campaign name: each stage's text, and how many generals it admits.
    TextMap<std::vector<std::string>> zhanyiguanqias;
    TextMap<std::vector<int>> zhanyiguanqiachuzhannums;
};

}  // namespace kw::core
