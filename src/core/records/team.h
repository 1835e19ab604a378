#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/date_time.h"

namespace kw::core {

class ServerClock;

/// A dungeon team of up to three players and the generals that they chose, from items separated by '|'.
struct Team {
    static constexpr int kSlots = 3;
    static constexpr int kLineUpSize = 5;
    static constexpr int kJointLineUpSize = 6;

    Team() = default;
    /// `isxieli` chooses the layout of a co-op team.
    Team(std::string_view text, bool isxieli, const ServerClock& clock);

    int GetPlayernum() const;
    /// The member's slot, or -1.
    int GetwjPos(std::string_view uid) const;
    /// The general with that record id is among the chosen.
    bool IsChoose(std::string_view wjid) const;
    /// The dungeon and its floor: "白虎祠第三层".
    std::string GetMapname() const;

    std::string teamleaderUid;
    /// Empty for a free slot.
    std::array<std::string, kSlots> teammateUids;
    std::array<int, kSlots> teammatestatus{};
    std::string zhandoutypeinfo;
    std::string teamstatus;
    std::string teamtype;
    /// When the countdown of the current phase began.
    DateTime waitTime;
    std::array<std::string, kSlots> nicknames;
    /// The line-up, or a co-op team's pool: each general's name, his member's id and his record id.
    std::vector<std::string> wjnames = std::vector<std::string>(kLineUpSize);
    std::vector<std::string> wjuid = wjnames;
    std::vector<std::string> wjids = wjnames;
    std::array<int, kSlots> teammatelv{};
    /// The same for the generals of a co-op team's joint battle, and for that of its duel.
    std::vector<std::string> cwjnames = std::vector<std::string>(kJointLineUpSize);
    std::vector<std::string> cwjuid = cwjnames;
    std::vector<std::string> cwjids = cwjnames;
    std::string swjnames;
    std::string swjuid;
    std::string swjids;
};

/// "白虎祠第三层" for "jx2" and "3". An unknown kind or floor adds nothing.
std::string DungeonName(std::string_view kind, std::string_view floor);

}  // namespace kw::core
