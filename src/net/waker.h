#pragma once

#include <atomic>

namespace kw::net {

/// Wakes a thread that waits on a socket: to look for more work, or to stop.
class Waker {
public:
    Waker();
    ~Waker();
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;

    /// There is more work.
    void Ring();
    /// Every wait from now on ends at once, until Restart.
    void Stop();
    void Restart();
    bool Stopping() const { return stopping_; }

    /// Readable while rung.
    int Descriptor() const { return descriptor_; }
    /// Forgets the rings so far.
    void Clear();

private:
    int descriptor_;
    std::atomic<bool> stopping_ = false;
};

}  // namespace kw::net
