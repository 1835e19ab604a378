#pragma once

#include <string_view>

#include "core/records/date_time.h"
#include "core/records/server_clock.h"

namespace kw::core {

/// The time in which something is open, both ends included.
struct Period {
    DateTime starttime, endtime;

    bool IsInTime(const ServerClock& clock) const {
        const DateTime now = clock.GetNowTime();
        return starttime <= now && now <= endtime;
    }

protected:
    void ReadPeriod(std::string_view startStamp, std::string_view endStamp, const ServerClock& clock) {
        starttime = clock.GetDateTime(startStamp);
        endtime = clock.GetDateTime(endStamp);
    }
};

}  // namespace kw::core
