#pragma once

#include <string_view>

#include "battle/playback/turn/army_strip.h"
#include "battle/playback/turn/strategy_panel.h"
#include "battle/playback/turn/turn_panel.h"

namespace kw::battle {

class Playhead;

/// The player's decisions, by hand or automatic, and the buttons that set how the battle runs.
class PlayerTurn {
public:
    PlayerTurn(core::Game& game, Playhead& playhead, Field& field, Hud& hud, ui::Node& screen);

    void Open();
    void Tick();
    /// Shows in the dock what the frame's battle work did to the figures.
    void RefreshArmy() { army_.Refresh(); }
    /// Offers the turn to the acting general. Gives false when his automatic decision must be tried again.
    bool Offer();
    /// Takes the turn away.
    void End();
    /// Decides for a general who has waited too long.
    void TimeOut();

    /// Switches automatic mode, and leaves a waiting general's decision to it.
    void SetZidong();
    void StopAutomatic();

    TurnPanel panel;
    StrategyPanel strategy;

private:
    bool IsWaiting() const;
    bool Decide(std::string_view decision);
    bool DecideAutomatically();
    void OnClickPerson(ZhandouWujiangManager& figure);
    void OfferGuides();
    void ChangeSpd();
    void UpdateDock();

    core::Game& game_;
    Playhead& playhead_;
    Field& field_;
    Hud& hud_;
    ArmyStrip army_;
    bool isopenzhiyekezhi = false;
    bool speedChosen_ = false;
    /// The gate refused an automatic decision that no further tap will repeat.
    bool decisionOwed_ = false;
};

}  // namespace kw::battle
