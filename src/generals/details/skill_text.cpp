/*
 * Reads a skill's text by position: the entry number picks a '=' part, the field number picks a
 * '+' part inside it, and the note and level lines are formatted from those reads.
 */
#include "generals/details/skill_text.h"

#include "base/lookup.h"
#include "base/text.h"

namespace kw::generals {
namespace {

std::string_view FieldOrBlank(const Fields& fields, int index) { return fields.Has(index) ? fields.View(index) : ""; }

}  // namespace

std::string_view SkillText::LevelText() const { return FieldOrBlank(parts_, 1); }

int SkillText::Level() const { return TryParseInt(LevelText()).value_or(0); }

// Parts 0 and 1 hold the name and the level, so entry 1 is part 2. Without the check, entry 0
// would return the level.
std::string_view SkillText::Entry(int entry) const { return entry >= 1 ? FieldOrBlank(parts_, entry + 1) : ""; }

std::string SkillText::Read(int entry, Field field) const {
    return std::string(FieldOrBlank({Entry(entry), '+'}, field));
}

std::string SkillText::CooldownNote(int entry) const {
    const std::string rounds = Read(entry, kCooldown);
    return IsOneOf(rounds, "", "0") ? "" : fmt::format("[00FF00]（冷却{}回合）[-]    ", rounds);
}

std::vector<std::string> SkillText::LevelLines(int entryInForce) const {
    std::vector<std::string> lines;
    for (int entry = 2; entry <= Entries(); ++entry) {
        // With two levels per entry, entry 3 begins at level (3 - 1) * 2 + 1 = 5.
        const std::string line = fmt::format("{}级 {}", (entry - 1) * levelsPerEntry_ + 1, Read(entry, kSummary));
        lines.push_back(entry == entryInForce ? fmt::format("[00FF00]{}[-]", line) : line);
    }
    return lines;
}

}  // namespace kw::generals
