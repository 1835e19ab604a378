#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generals/list/list_rules.h"

namespace kw::battle {

struct LaunchKind;

/// The profession that asks for the list in reverse.
constexpr std::string_view kReversed = "倒";

/// Sorts the store's list for that context, with a profession first, and gives those who may be picked.
generals::GeneralRecords Candidates(core::KWManager& state, std::string_view context, std::string_view pro);

/// Why the general cannot join an expedition; empty when he can.
std::string_view ExpeditionRefusal(const core::KWManager& state, const core::Wujiang& general);

/// The command's argument, from the record id in each slot ("" for a free one).
std::string LaunchArgument(const core::KWManager& state, const LaunchKind& kind, const std::vector<std::string>& slots);

/// What the general's skills as commander and as deputy do.
std::string CommanderSkillText(const core::Wujiang& general);

}  // namespace kw::battle
