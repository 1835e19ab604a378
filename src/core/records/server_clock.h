#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/date_time.h"

namespace kw::platform {
class Clock;
}

namespace kw::core {

/// The device's clock and how far the server's is ahead of it. Stamps count from 1970-01-01 UTC.
class ServerClock {
public:
    explicit ServerClock(const platform::Clock& clock) : clock_(&clock) {}

    /// Server time minus device time, in seconds.
    std::int64_t timesp = 0;

    /// Learns `timesp` from the server's current stamp.
    void SetServerTime(std::int64_t stamp) { timesp = stamp - GetNowTimechuo(); }

    /// The device's stamp in seconds, and in milliseconds.
    std::int64_t GetNowTimechuo() const;
    std::int64_t GetNowTimechuoMillL() const;
    std::string GetNowTimechuoMill() const { return std::to_string(GetNowTimechuoMillL()); }

    /// Now, on the server's clock.
    DateTime GetNowTime() const { return LocalTime(GetNowTimechuo() + timesp); }
    /// Now, on the device's clock.
    DateTime DeviceTime() const { return LocalTime(GetNowTimechuo()); }

    /// A stamp moved by `timesp`; the device's time when that sum is not above 0. A bad text throws MalformedText.
    DateTime GetDateTime(std::int64_t stamp) const;
    DateTime GetDateTime(std::string_view stamp) const;
    /// A stamp as it stands.
    DateTime GetCurrentDateTime(std::string_view stamp) const;

private:
    DateTime LocalTime(std::int64_t stamp) const;

    const platform::Clock* clock_;
};

}  // namespace kw::core
