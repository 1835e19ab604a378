#pragma once

#include <string>
#include <string_view>

#include "simulation/battle_host.h"
#include "simulation/battlefield.h"

namespace kw::simulation {

/// The local battle (zhandou) engine: it runs the action bar and the computer's side, and stops for the player's.
class Zhandou : public Battlefield {
public:
    enum class State { Waiting, Stopped, Ended };

    /// Starts "kind_host id_unit_unit…" and runs it to its first stop.
    /// Throws MalformedText when the text cannot be read or no unit stands at position 1.
    Zhandou(std::string_view startText, platform::Random& random, BattleHost& host);

    /// Carries out "position+skill name+target position" and runs on.
    /// After the end, or for a position with no unit, it gives false and changes nothing.
    bool SendExcute(std::string_view choice);

    /// Waiting for a manual unit; stopped at the step bound, or because nobody can become due; or ended.
    State GetState() const { return state_; }
    /// The manual unit that is due, or null.
    const Unit* DueUnit() const { return state_ == State::Waiting ? due_ : nullptr; }

    std::string initinfo;
    std::string zhandoutypeinfo;
    int dijunid = 0;
    /// The steps so far; each costs the exploration map one turn.
    int liangcao = 0;

private:
    void ZhandouStart(std::string_view startText);
    void ZhandouContinue();
    State RunSteps();
    void Finish();
    /// Writes a victory back to the map and gives whether that clears the map.
    bool ConquerNode(core::MapInfo& map);
    void ReturnArmy(core::MapInfo& map) const;

    /// Advances the bars until somebody is due; null when nobody ever will be.
    Unit* NextAt();
    void TimeToNextAt();
    int GetMinTimeToAt() const;
    bool CheckListIsCanAt() const;

    BattleHost& host_;
    State state_ = State::Stopped;
    const Unit* due_ = nullptr;
    /// The last stop came because no unit could ever become due.
    bool stalled_ = false;
};

}  // namespace kw::simulation
