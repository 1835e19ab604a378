#pragma once

#include <functional>
#include <memory>

namespace kw::ui {

class Node;

/// A handle on work that a node does frame by frame. Dropping the handle leaves the work running.
class Job {
public:
    struct State {
        Node* node = nullptr;
        std::function<void(State&, float seconds)> step;
        float elapsed = 0;
        bool done = false;
    };

    Job() = default;
    explicit Job(const std::shared_ptr<State>& state) : state_(state) {}

    bool Running() const;
    void Cancel();
    /// Starts the delay, interval or animation again from zero.
    void Restart();

private:
    std::weak_ptr<State> state_;
};

}  // namespace kw::ui
