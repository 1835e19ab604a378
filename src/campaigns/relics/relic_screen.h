#pragma once

#include "core/shell/back_road.h"
#include "ui/fwd.h"

namespace kw::core {
class WujiangUIPref;
struct Game;
}  // namespace kw::core

namespace kw::campaigns {

class DepartureMenu;
class GuanqiaDescManager;
class StageRoad;
struct RelicLand;

/// The beast shrines or the ancient land: a tab for each relic, with its lord above the road of its floors.
class RelicScreen {
public:
    RelicScreen(core::Game& game, DepartureMenu& departure, GuanqiaDescManager& description, const RelicLand& land,
                core::BackStep backStep);

    /// Opens the screen in place of the departure menu, at that relic (from 1).
    void Open(int relic);
    /// Turns to a relic, unless it is closed today.
    void ShowRelic(int number);
    void ShowFloors(int cleared);

private:
    void Leave();

    core::Game& game_;
    DepartureMenu& departure_;
    const RelicLand& land_;
    ui::Page& page_;
    StageRoad& floors_;
    core::WujiangUIPref& lord_;
    ui::Stack& plaque_;
    ui::Label& relicName_;
    /// The relic on the screen; 0 before the first.
    int shown_ = 0;
};

/// Both relic screens.
class Relics {
public:
    Relics(core::Game& game, DepartureMenu& departure, GuanqiaDescManager& description);

    /// Each opens its screen at the relic of the day.
    void Juexing();
    void Jianghun();

    void Zhurong() { jianghun.ShowRelic(1); }
    void Nvwa() { jianghun.ShowRelic(2); }
    void Chiyou() { jianghun.ShowRelic(3); }
    void Pangu() { jianghun.ShowRelic(4); }
    void UpdateJianghunZhangjie();

private:
    core::Game& game_;
    RelicScreen juexing, jianghun;
};

}  // namespace kw::campaigns
