/*
 * Keeps the queue of battle actions and the hold on it: parsed lists join the tail, Take empties
 * it from the head, and a hold ends through Release or, when it is timed, through Tick.
 */
#include "battle/playback/playhead.h"

#include "battle/playback/match.h"
#include "core/shell/game.h"
#include "core/shell/sound_manager.h"
#include "core/state/kw_manager.h"

namespace kw::battle {
namespace {

constexpr float kLongPause = 0.5f;

}  // namespace

void Playhead::GetActionList(std::string_view actions, bool canExecute) {
    std::ranges::move(core::ReadActions(actions), std::back_inserter(zdactionList));
    // A recorded battle raises neither flag here, so the end of its list asks for no turn and no
    // poll.
    if (!IsRecorded()) (canExecute ? isCanExcute : issendwaitexcuting) = true;
}

std::vector<core::ZhandouAction> Playhead::Take(int count) {
    std::vector<core::ZhandouAction> taken;
    for (; count > 0 && !zdactionList.empty(); --count) {
        taken.push_back(std::move(zdactionList.front()));
        zdactionList.pop_front();
    }
    return taken;
}

bool Playhead::IsRecorded() const { return game_.state.ishuifang || match_.Is("pvp"); }

void Playhead::Hold() {
    isParsing = true;
    isNoAnimPasre = false;
}

void Playhead::Release() { isParsing = isNoAnimPasre = false; }

void Playhead::Pause(float seconds) {
    isParsing = isNoAnimPasre = true;
    pTime = seconds;
    pTimer = 0;
}

void Playhead::NoAnimparse(float seconds) {
    if (seconds >= kLongPause) game_.sound.PlaySound("爆气");
    Pause(seconds);
}

void Playhead::Tick(float seconds) {
    // Only a timed hold runs out here; one set by Hold leaves isNoAnimPasre false and waits for
    // Release.
    if (!isNoAnimPasre) return;
    pTimer += seconds;
    if (pTimer > pTime) Release();
}

void Playhead::Reset() {
    zdactionList.clear();
    isCanExcute = issendwaitexcuting = iszhandouover = false;
    Release();
}

}  // namespace kw::battle
