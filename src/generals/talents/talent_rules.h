#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::core {
class KWManager;
struct ZhujueTianfuTreeNode;
}  // namespace kw::core

namespace kw::generals {

using Talent = core::ZhujueTianfuTreeNode;

/// The level of its profession that each tier of a branch asks for.
inline constexpr std::array kTierLevels{0, 5, 8, 12};
inline constexpr int kTiers = kTierLevels.size();

/// The tier, from 0, of the talent at that place in its profession's branch.
int TierOfPlace(int place);
int ProfessionLevel(std::string_view profession, const core::KWManager& state);
bool IsProfessionOpen(std::string_view profession, const core::KWManager& state);

/// A name with the count, level or stage that is needed of it.
struct TalentNeed {
    std::string name;
    int amount = 0;
};

/// The one or two items that the next level costs; none when they cannot be read.
std::vector<TalentNeed> CostsOf(const Talent& talent);
std::vector<TalentNeed> NeededTalents(const Talent& talent);

/// A talent or a general that it depends on is lacking.
bool IsLocked(const Talent& talent, const core::KWManager& state);
bool IsCanLvup(const Talent& talent, const core::KWManager& state);

/// A line of the details that says what a talent depends on.
struct Prerequisite {
    std::string text;
    bool met = false;
};

std::vector<Prerequisite> PrerequisitesOf(const Talent& talent, const core::KWManager& state);

/// What a talent does now, and what its later levels bring.
struct TalentTexts {
    std::string now, nextLevel = {};
    std::optional<std::string> next = {};
};

TalentTexts Describe(const Talent& talent);
std::string LevelText(int level, int top);

}  // namespace kw::generals
