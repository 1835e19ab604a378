#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace kw::generals {

/// A view of a skill of a general or a talent: "name=level=entry=entry…". Whatever the text lacks reads as blank.
class SkillText {
public:
    /// The '+' fields of one entry.
    enum Field { kDescription = 2, kCooldown = 3, kSummary = 4, kCodexSummary = 6 };

    /// An entry describes one level; a special skill has one for every two stages.
    explicit SkillText(std::string_view text, int levelsPerEntry = 1)
        : parts_(text, '='), levelsPerEntry_(levelsPerEntry) {}

    std::string_view Name() const { return parts_.View(0); }
    std::string_view LevelText() const;
    int Level() const;

    /// Entries are counted from 1.
    int Entries() const { return parts_.Count() - 2; }
    int CurrentEntry() const { return (Level() + levelsPerEntry_ - 1) / levelsPerEntry_; }
    std::string_view Entry(int entry) const;
    std::string Read(int entry, Field field) const;

    /// Empty for an entry without a cooldown.
    std::string CooldownNote(int entry) const;
    /// A line for each entry after the first, with the one in force in green.
    std::vector<std::string> LevelLines(int entryInForce) const;

private:
    Fields parts_;
    int levelsPerEntry_;
};

}  // namespace kw::generals
