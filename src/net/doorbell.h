#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace kw::net {

using Deadline = std::chrono::steady_clock::time_point;

inline Deadline After(std::chrono::milliseconds wait) { return std::chrono::steady_clock::now() + wait; }

/// Lets a transport's thread wake the main thread. Note the rings, look for work, then wait for a later ring.
class Doorbell {
public:
    void Ring() {
        {
            const std::scoped_lock lock(mutex_);
            ++rings_;
        }
        rung_.notify_all();
    }

    std::uint64_t Rings() const {
        const std::scoped_lock lock(mutex_);
        return rings_;
    }

    /// False when the deadline came first.
    bool WaitForRingAfter(std::uint64_t rings, Deadline deadline) {
        std::unique_lock lock(mutex_);
        return rung_.wait_until(lock, deadline, [&] { return rings_ != rings; });
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable rung_;
    std::uint64_t rings_ = 0;
};

}  // namespace kw::net
