#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace kw::core {

/// The time from one date-time to another. Its parts are negative when it is.
struct TimeSpan {
    std::int64_t totalSeconds = 0;

    /// Whole days, truncated toward zero.
    int Days() const { return static_cast<int>(totalSeconds / 86400); }
    /// What is left beyond the next larger unit.
    int Hours() const { return static_cast<int>(totalSeconds / 3600 % 24); }
    int Minutes() const { return static_cast<int>(totalSeconds / 60 % 60); }
    int Seconds() const { return static_cast<int>(totalSeconds % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of the local calendar and wall clock, to the second, within the years 1 to 9999.
class DateTime {
public:
    /// The zero date: midnight on 1 January of the year 1.
    DateTime() = default;

    /// That many seconds after midnight on 1 January 1970; beyond the calendar, its nearer end.
    static DateTime FromSeconds(std::int64_t seconds);
    /// Midnight on that day. Throws MalformedText when the calendar has no such day.
    static DateTime FromDate(int year, int month, int day);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SinceZeroDate().Hours(); }
    int Minute() const { return SinceZeroDate().Minutes(); }
    int Second() const { return SinceZeroDate().Seconds(); }
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const { return (SinceZeroDate().Days() + 1) % 7; }

    /// "2016.5.3" and "9:5": the game writes no leading zeros.
    std::string DateText() const;
    std::string TimeText() const;

    DateTime AddSeconds(std::int64_t seconds) const;
    TimeSpan operator-(DateTime earlier) const { return {seconds_ - earlier.seconds_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t kFirstSecond = -62'135'596'800;
    static constexpr std::int64_t kLastSecond = 253'402'300'799;

    TimeSpan SinceZeroDate() const { return {seconds_ - kFirstSecond}; }

    std::int64_t seconds_ = kFirstSecond;
};

}  // namespace kw::core
