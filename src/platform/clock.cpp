/*
 * Tells the time and the zone from the system, or the time from a start plus the seconds advanced
 * by hand.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace kw::platform {

std::int64_t SystemClock::NowMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // The offset includes daylight saving if it applies at that moment.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

// Rounds the sum, not each step: three steps of 0.0004 s give 1 ms, not 0.
std::int64_t ManualClock::NowMillis() const { return startMillis_ + std::llround(elapsedSeconds_ * 1000); }

}  // namespace kw::platform
