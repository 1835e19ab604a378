/*
 * Holds texts in queues and lets frame callbacks take them out, oldest first. Centre tips go one
 * at a time to a shared banner and wait for its faded signal, while system messages and floating
 * tips each get a new node of their own.
 */
#include "core/shell/tip_queues.h"

#include "core/shell/banner.h"
#include "core/shell/fight_tip_pref.h"

namespace kw::core {
namespace {

constexpr float kSecondsBetweenTips = 0.2f, kSecondsBetweenMessages = 10;
constexpr ui::Point kMessageStart = ui::FromWorld({0.5f, 0.8f});

/// Adds the frame to the timer; gives true, and starts it again, when it reaches the wait.
bool Elapsed(float& timer, float seconds, float wait) {
    timer += seconds;
    if (timer < wait) return false;
    // Time beyond the wait is dropped, not carried over to the next round.
    timer = 0;
    return true;
}

// The queue must not be empty; the callers check that first.
std::string TakeOldest(std::deque<std::string>& queue) {
    std::string oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

}  // namespace

AllSTipManager::AllSTipManager(Banner& banner, Signal<>& bannerFaded) : Widget("sysbg"), banner_(banner) {
    Fill().Clipped();
    bannerFaded.Connect(Life(), [this] { isParsing = false; });
    EachFrame([this](float seconds) {
        StepCentreTips(seconds);
        StepSystemMessages(seconds);
    });
}

void AllSTipManager::AddSys(std::string_view text, std::string_view colourCode) {
    syscl = colourCode;
    syslists.emplace_back(text);
}

void AllSTipManager::StepCentreTips(float seconds) {
    // The order of the tests matters: the timer runs only while a tip waits and the banner is
    // free, so the pause is counted after the fade.
    if (lists.empty() || isParsing || !Elapsed(waittimer, seconds, kSecondsBetweenTips)) return;
    banner_.Play(TakeOldest(lists));
    isParsing = true;
}

void AllSTipManager::StepSystemMessages(float seconds) {
    // The timer stands still while the queue is empty, so even a lone message waits the full ten
    // seconds.
    if (syslists.empty() || !Elapsed(syswaittimer, seconds, kSecondsBetweenMessages)) return;
    Add<FightTipPref>().PlaceAt(kMessageStart).PlaySysAnim(TakeOldest(syslists), syscl);
}

GameSTipManager::GameSTipManager() : Widget("bg") {
    Fill().Clipped();
    EachFrame([this](float) {
        if (lists.empty()) return;
        Add<FightTipPref>().Width(ui::theme::kContentWidth).At(ui::Anchor::Centre).PlayAnim(TakeOldest(lists), "w");
    });
}

}  // namespace kw::core
