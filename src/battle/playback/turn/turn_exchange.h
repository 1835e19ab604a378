#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/signal.h"

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::battle {

class DamageRanking;
class Field;
class Hud;
class PlayerTurn;
class Playhead;

/// What passes between the lists of a live battle: whose turn it is, the poll for the others, and the turn clock.
class TurnExchange {
public:
    TurnExchange(core::Game& game, Playhead& playhead, Field& field, Hud& hud, PlayerTurn& turn,
                 DamageRanking& ranking);

    void Reset();
    void Tick(float seconds);
    /// The queue has run empty.
    void HandleTurn();
    /// There is nobody to offer the turn to, nobody to ask, and no retreat.
    bool IsStranded() const;
    /// The clock starts again with its next reading.
    void ActionTaken() { bysc.reset(); }

    /// What the exploration map says after the battle; it may be empty.
    Signal<const std::string&> mapEndTextArrived;

private:
    bool IsPolled() const;
    void WaitExcuting();
    void UpdateShengyuTime();
    void OnDecisionReply(const core::Reply& reply);
    void OnDecisionFailed();
    void OnPollReply(const core::Reply& reply);
    void TakePolledActions(const core::Reply& reply);
    void ApplyGains(const core::Reply& reply);
    void ApplyOutcome(const core::Reply& reply);

    core::Game& game_;
    Playhead& playhead_;
    Field& field_;
    Hud& hud_;
    PlayerTurn& turn_;
    DamageRanking& ranking_;

    bool pollInFlight_ = false;
    /// The poll is to be repeated shortly.
    bool isWaitExcuting = false;
    float waitExcutingTimer = 0;
    /// The stamp at which the server's turn clock started, while it runs one.
    std::optional<std::int64_t> jishitime;
    /// The seconds that it had run when the player first saw it.
    std::optional<std::int64_t> bysc;
};

}  // namespace kw::battle
