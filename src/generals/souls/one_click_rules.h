#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "generals/souls/soul_rules.h"

namespace kw::core {
struct Wujiang;
}

namespace kw::generals {

/// How much a general cares for each stat, and the set that suits him: eight weights and a set type, joined by '='.
struct SoulWeights {
    static constexpr std::string_view kDefault = "5=5=5=5=5=5=5=5=冢虎";

    explicit SoulWeights(std::string_view text = kDefault);

    /// Attack, defence, troops, speed, critical rate, critical damage and strategy hit.
    std::array<int, 7> stats{};
    std::string set;
};

/// The weight texts by catalogue id, from "id_text|id_text…".
std::map<int, std::string> ReadWeightTexts(std::string_view list);
/// What the soul is worth to the general.
int GetPingfen(const core::Wujiang& general, const core::Jianghun& soul, const SoulWeights& weights);
/// The best soul of the bag for each of his slots, in the order in which they are chosen.
SoulRecords ChooseSouls(const core::Wujiang& general, const SoulRecords& bag, SoulWeights weights);

}  // namespace kw::generals
