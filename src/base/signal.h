#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kw {

/// Lives exactly as long as its owner, so that a callback can tell whether the owner is gone.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch Watcher() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

    /// The callback, made to do nothing once the owner is gone.
    template <class Callback>
    auto Bind(Callback callback) const {
        return [watch = Watcher(), callback = std::move(callback)](auto&&... arguments) {
            if (!watch.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    mutable std::shared_ptr<const void> token_;
};

/// Tells its receivers, in the order in which they connected, that something happened.
template <class... Arguments>
class Signal {
public:
    using Receiver = std::function<void(Arguments...)>;

    /// For a receiver that lives as long as the signal.
    void Connect(Receiver receiver) { slots_.push_back(std::make_shared<Slot>(Slot{std::move(receiver)})); }

    /// For a receiver that may go first.
    void Connect(const Lifetime& owner, Receiver receiver) {
        std::erase_if(slots_, [](const auto& slot) { return slot->Gone(); });
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(receiver), owner.Watcher(), true}));
    }

    void Emit(Arguments... arguments) const {
        // A copy, as a receiver may connect another.
        for (const auto slots = slots_; const auto& slot : slots) {
            if (!slot->Gone()) slot->receiver(arguments...);
        }
    }

    bool Connected() const { return !slots_.empty(); }

private:
    struct Slot {
        Receiver receiver;
        Lifetime::Watch owner = {};
        bool watched = false;

        bool Gone() const { return watched && owner.expired(); }
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace kw
