#pragma once

#include <atomic>
#include <cstdint>

namespace kw::platform {

/// The device's clock and time zone.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t NowMillis() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

/// The real clock and the system's time zone.
class SystemClock final : public Clock {
public:
    std::int64_t NowMillis() const override;
    int UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

/// A clock that moves only when told to. Any thread may read it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t nowMillis = 0, int utcOffsetSeconds = 0)
        : startMillis_(nowMillis), utcOffsetSeconds_(utcOffsetSeconds) {}

    void Advance(double seconds) { elapsedSeconds_ += seconds; }

    std::int64_t NowMillis() const override;
    int UtcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds_; }

private:
    std::int64_t startMillis_;
    int utcOffsetSeconds_;
    std::atomic<double> elapsedSeconds_ = 0;
};

}  // namespace kw::platform
