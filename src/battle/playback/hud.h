#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::battle {

struct Match;

/// The frame around the field: the title, the action bar and the clocks above, and the dock for commands below.
/// Whoever answers a button connects it.
class Hud {
public:
    static constexpr float kDockHeight = 176;

    Hud(core::Game& game, ui::Node& screen);

    void Open(const Match& match);
    void Tick();

    void ShowTurnClock(std::optional<std::int64_t> secondsLeft);
    /// The speed button names the speed until it is first switched in a battle, and then shows it as a factor.
    void ShowSpeed(bool fast, bool asFactor);
    void ShowRound(std::string_view round);
    /// The battle's type turns red when it is a fight between famous generals.
    void ShowBattleType(std::string_view type);

    ui::Panel& allui;
    /// The columns at the top and at the bottom of the screen.
    ui::Column& top;
    ui::Column& dock;
    ui::Row& titleRow;
    ui::Row& commandRow;
    ui::Button& chetuibtn;
    ui::Row& lozenge;
    ui::Label& title;
    ui::Label& huiheshu;
    ui::Row& mingjiangzhanorputongzhan;
    ui::Label& mingjiangzhanorptzhanl;
    ui::Row& shengyuhuiheg;
    ui::Row& gongdatime;
    ui::Label& gongdam;
    ui::Label& gongdas;
    ui::Button& qbbtn;
    /// The action bar's track.
    ui::Stack& atzero;
    ui::Label& shengyuhuihenum;
    ui::Label& wujiangnamelabel;
    ui::Label& cp;
    ui::Row& turnClock;
    ui::Label& sytime;
    ui::Button& spdbtn;
    ui::Button& zidongbtn;
    ui::Button& quxiaozidongbtn;
    /// The room in the dock under its first row.
    ui::Stack& commands;

    /// The time that the alliance has left, for its expedition or else for its assault.
    std::function<int(bool expedition)> siegeSecondsLeft;

private:
    void StartSiegeClock(const Match& match);
    void ShowSpectatorNames(std::string_view names);

    core::Game& game_;
    ui::Row& speedFactor_;
    ui::Label& spdl2;
    ui::Row& spectatorRow_;
    ui::Label& guanzhanname1;
    ui::Label& guanzhanname2;
    /// The seconds that were left when the battle opened, and the stamp of that moment.
    std::int64_t syshijian = 0, starttime = 0;
};

/// The player watches a PvP room of which he is not a member.
bool IsSpectator(const core::Game& game);

}  // namespace kw::battle
