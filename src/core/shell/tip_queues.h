#pragma once

#include <deque>

#include "ui/widget.h"

namespace kw::core {

class Banner;

/// Queues the centre tips, which share one banner, and the system messages, which drift across its own area.
class AllSTipManager : public ui::Widget<AllSTipManager> {
public:
    AllSTipManager(Banner& banner, Signal<>& bannerFaded);

    using Node::Add;
    void Add(std::string_view text) { lists.emplace_back(text); }
    /// The colour holds for every message that is still waiting.
    void AddSys(std::string_view text, std::string_view colourCode);
    const std::deque<std::string>& Waiting() const { return lists; }
    const std::deque<std::string>& WaitingSys() const { return syslists; }

private:
    void StepCentreTips(float seconds);
    void StepSystemMessages(float seconds);

    Banner& banner_;
    std::deque<std::string> lists, syslists;
    float waittimer = 0, syswaittimer = 0;
    /// A centre tip is on the screen.
    bool isParsing = false;
    std::string syscl = "red";
};

/// Queues the floating tips, and lets one rise from the middle of the screen each frame.
class GameSTipManager : public ui::Widget<GameSTipManager> {
public:
    GameSTipManager();

    using Node::Add;
    void Add(std::string_view text) { lists.emplace_back(text); }
    const std::deque<std::string>& Waiting() const { return lists; }

private:
    std::deque<std::string> lists;
};

}  // namespace kw::core
