#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the detail pages say of a general. Whatever a skill text lacks is left blank.
namespace kw::core {
struct Wujiang;
}

namespace kw::generals {

/// Skills are numbered from 1, and the special skill is the last.
inline constexpr int kSpecialSkill = 4;

std::string FactionText(std::string_view zhenying);
/// The cap that the stats tab shows; for a new-style general the player's level holds it down.
int ShownLevelCap(const core::Wujiang& general, int playerLevel);

/// How a stat and its soul bonus are written.
enum class StatForm {
    Number,      ///< attack, defence, troops and speed
    Chance,      ///< critical rate, hit and resistance
    Percentage,  ///< critical damage
};
std::string ColouredStat(StatForm form, int value, int bonus);
std::string PlainStat(StatForm form, int value, int bonus);

/// A skill's name and level; "未解锁" and no level while the awakening has not reached it.
struct SkillCaption {
    std::string name, level;
};
SkillCaption CaptionOfSkill(const core::Wujiang& general, int number);
/// "Lv." and the level, or the stage of the special skill.
std::string SkillLevelText(const core::Wujiang& general, int number);

/// The stats tab's table: description, cooldown, a gap, and a row for each higher level.
std::vector<std::string> SkillTableRows(const core::Wujiang& general, int number);
/// The codex's lines: description, summary, and levels 2 to 5.
std::array<std::string, 6> CodexSkillLines(const core::Wujiang& general, int number);

/// What the special skill gives an army that he leads.
struct CommanderBonus {
    std::string effect, range;
};
std::optional<CommanderBonus> CommanderBonusOf(const core::Wujiang& general);

}  // namespace kw::generals
