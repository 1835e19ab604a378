#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

/// A two-player arena room with its draft, from a text of 25 items separated by '_'.
/// Generals are known in it by their catalogue id.
struct Pvpteam {
    static constexpr int kLineUpSize = 5;
    /// Steps 0 to 5 pick, this one bans, and the later ones fight.
    static constexpr int kBanStep = 6;
    using LineUp = std::array<std::string, kLineUpSize>;

    Pvpteam() = default;
    explicit Pvpteam(std::string_view text);

    /// The player only watches.
    bool isguanzhan(std::string_view playerId) const;
    /// The player's side, 1 or 2; a spectator is on side 2.
    int GetTeamCode(std::string_view playerId) const { return teammateuids[0] == playerId ? 1 : 2; }
    /// The current step fills that position (0 to 4) of that side (1 or 2).
    bool IsBeingPicked(int side, int position) const;
    /// The position that the player's next pick fills, or -1.
    int GetNextPos(std::string_view playerId) const;
    /// The general's position in the first line-up, else in the second, else -1.
    int GetCurrentPos(std::string_view wjid) const;
    /// The general was placed in an earlier step, and so is fixed.
    bool IsXuandingWujiang(std::string_view wjid) const;
    bool IsXuanzhongWujiang(std::string_view wjid) const { return GetCurrentPos(wjid) >= 0; }
    /// The catalogue ids of side 1 or 2.
    const LineUp& Ids(int side) const { return side == 1 ? teammatewujiangs1id : teammatewujiangs2id; }

    /// Take the action lists and the start texts of the fights, separated by '='.
    void GetAllActions(std::string_view para);
    void GetAllInits(std::string_view para);

    std::array<std::string, 2> teammateuids;
    /// 1 once the player has confirmed the current step.
    std::array<int, 2> teammatestatus{};
    std::array<std::string, 2> nicknames;
    std::array<int, 2> teammatelv{};
    /// The draft step.
    int currentindex = 0;
    std::string teamstatus;
    std::array<std::string, 2> teammatehelpids;
    std::array<std::string, 2> teammatebanids;
    /// Seconds left for the step.
    int waitTime = 0;
    LineUp teammatewujiangs1name;
    LineUp teammatewujiangs1pro;
    LineUp teammatewujiangs1id;
    LineUp teammatewujiangs2name;
    LineUp teammatewujiangs2pro;
    LineUp teammatewujiangs2id;
    std::vector<std::string> allactions;
    std::vector<std::string> allinits;
    /// The fight being shown; -1 until the fights arrive.
    int index = -1;
};

}  // namespace kw::core
