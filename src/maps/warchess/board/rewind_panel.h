#pragma once

#include "base/fields.h"
#include "base/signal.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::maps {

struct ZhanqiTimeLeap;

/// The rewind (huisu) to the start of an earlier turn: the choice of the turn, and its offer after a defeat.
class RewindPanel {
public:
    RewindPanel(ui::Node& screen, core::Game& game, ui::Label& counter);

    /// From "rewinds left*point!point…".
    void UpdatePoints(std::string_view info);
    /// The server has rewound the battle.
    void Rewound(std::string_view rewindsLeft);
    bool HasRewindsLeft() const;
    void OpenHuisu();
    void OpenHuisuSure();
    void Reset();

    /// The player has declined the offer.
    Signal<> gaveUp;

private:
    void HuisuNextTurn();
    void HuisuLastTurn();
    void ShowPoint(int number);
    void Huisu();
    void CloseHuisusure();
    int PointCount() const { return static_cast<int>(timeleaps.size()); }

    core::Game& game_;
    ui::Label& huisunum;
    ui::Popup& huisusure;
    ui::Popup& huisuinter;
    ui::Row& picker_;
    ui::Label& huisuTurn;
    ui::Label& huihedesc;
    Records<ZhanqiTimeLeap> timeleaps;
    int huisuturnnum = 0;
};

}  // namespace kw::maps
