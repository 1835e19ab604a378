#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/records/zhandou_action.h"

namespace kw::core {
struct Game;
}

namespace kw::battle {

struct Match;

/// The queue of actions, and what holds it up. An action that asks for no hold is followed in the next frame.
class Playhead {
public:
    Playhead(core::Game& game, const Match& match) : game_(game), match_(match) {}

    /// Queues a list. When it has been played, a turn is offered or, without `canExecute`, the server is polled.
    void GetActionList(std::string_view actions, bool canExecute);
    /// Takes up to that many actions from the head of the queue.
    std::vector<core::ZhandouAction> Take(int count);
    /// A recorded battle comes as one list, and asks for no decisions.
    bool IsRecorded() const;

    /// Holds the playback until `Release`.
    void Hold();
    void Release();
    /// Holds it for a time. `NoAnimparse` also sounds for a long one.
    void Pause(float seconds);
    void NoAnimparse(float seconds);
    void Tick(float seconds);
    bool IsHeld() const { return isParsing; }

    void Reset();

    std::deque<core::ZhandouAction> zdactionList;
    bool isCanExcute = false;
    bool issendwaitexcuting = false;
    bool iszhandouover = false;

private:
    core::Game& game_;
    const Match& match_;
    bool isParsing = false;
    bool isNoAnimPasre = false;
    float pTimer = 0, pTime = 0;
};

}  // namespace kw::battle
