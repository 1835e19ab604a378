#pragma once

#include <string>
#include <string_view>

namespace kw::core {
struct GameValues;
}

namespace kw::battle {

/// What the line-up does for one kind of battle, or for one of the garrison's stored line-ups.
struct LaunchKind {
    /// The screen that opens the line-up has set the number of slots.
    static constexpr int kOpenersSlots = 0;

    std::string_view zhandoutype;
    /// The command's word, and what its argument starts with.
    std::string_view word;
    std::string (*prefix)(const core::GameValues&);
    int slots = 5;
    /// The kind of list that the generals come from.
    std::string_view context = "";
    /// The grain that the label names, and the least with which the army may leave.
    int shownGrain = 0, neededGrain = 0;
    /// The launch remembers the line-up for the next battle.
    bool stores = true;
    /// Free slots are sent too, as empty fields.
    bool keepsPlaces = false;
};

/// The kind that the store's battle fields ask for. An unknown one has no word.
const LaunchKind& KindOf(const core::GameValues& values);

bool IsGarrison(const core::GameValues& values);

/// The name of the server's default team for this battle; empty when it has none.
std::string_view DefaultTeamName(const core::GameValues& values);

}  // namespace kw::battle
