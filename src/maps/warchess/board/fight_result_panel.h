#pragma once

#include <deque>

#include "maps/warchess/rules/fight_report.h"
#include "ui/fwd.h"
#include "ui/job.h"

namespace kw::core {
struct Game;
}

namespace kw::maps {

class FightResultSide;
struct BoardState;

/// A fight that the player did not start: the alarm, and its result, blow by blow. The action queue waits for both.
class FightResultPanel {
public:
    FightResultPanel(ui::Node& screen, core::Game& game, BoardState& state);

    void ShowUnderAttack();
    void UpdateFightResultInfo(std::string_view info);
    /// Closes both, and lets the action queue go on.
    void CloseHuifangInter();

private:
    void PlayNextFrame();
    void DeShiqiInRInter();
    void ShowButtons(bool shown);
    void Huifang();

    core::Game& game_;
    BoardState& state_;
    ui::Popup& huifanginter;
    ui::Popup& zhandouresultInter;
    ui::Row& columns_;
    std::array<FightResultSide*, 2> sides_;
    /// The troops that each side has lost.
    ui::Row& xiangxiinter;
    std::array<ui::Label*, 2> losses_;
    ui::Button& huifangxiangxifightbtn;
    ui::Button& closexiangxifightbtn;
    std::deque<FightReport::Frame> fightinfodehps;
    ui::Job playing_;
};

}  // namespace kw::maps
