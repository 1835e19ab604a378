#include "core/records/server_clock.h"

#include "base/numbers.h"
#include "platform/clock.h"

namespace kw::core {

std::int64_t ServerClock::GetNowTimechuo() const { return (GetNowTimechuoMillL() + 500) / 1000; }

std::int64_t ServerClock::GetNowTimechuoMillL() const { return clock_->NowMillis(); }

DateTime ServerClock::GetDateTime(std::int64_t stamp) const {
    const std::int64_t corrected = stamp + timesp;
    return corrected > 0 ? LocalTime(corrected) : DeviceTime();
}

DateTime ServerClock::GetDateTime(std::string_view stamp) const { return GetDateTime(ParseInt64(stamp)); }

DateTime ServerClock::GetCurrentDateTime(std::string_view stamp) const { return LocalTime(ParseInt64(stamp)); }

DateTime ServerClock::LocalTime(std::int64_t stamp) const {
    // Stamps count on from the local time of their start, so summer time never makes two of them run backward.
    return DateTime::FromSeconds(clock_->UtcOffsetSeconds(0)).AddSeconds(stamp);
}

}  // namespace kw::core
