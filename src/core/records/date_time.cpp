/*
 * Converts between a count of seconds and calendar dates. The count is the only state: year, month
 * and day are worked out from it on each call. FromDate and AddSeconds both end in FromSeconds,
 * whose clamp keeps the count within the calendar.
 */
#include "core/records/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "base/numbers.h"

namespace kw::core {
namespace {

namespace chrono = std::chrono;

// Rounds down and not toward zero, so second -1 falls on 31 December 1969 and not on 1 January
// 1970.
chrono::year_month_day CalendarDay(std::int64_t seconds) {
    return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(seconds)));
}

}  // namespace

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    DateTime time;
    time.seconds_ = std::clamp(seconds, kFirstSecond, kLastSecond);
    return time;
}

DateTime DateTime::FromDate(int year, int month, int day) {
    // The calendar types keep only the low bits of what they are given.
    const bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    const auto date = chrono::year(year) / month / day;
    // ok() knows month lengths and leap years: 29 February passes for 2016 and throws for 2015.
    if (!inRange || !date.ok()) throw MalformedText("a date is not in the calendar");
    return FromSeconds(chrono::sys_seconds(chrono::sys_days(date)).time_since_epoch().count());
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(seconds_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(seconds_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(seconds_).day())); }

std::string DateTime::DateText() const { return fmt::format("{}.{}.{}", Year(), Month(), Day()); }
std::string DateTime::TimeText() const { return fmt::format("{}:{}", Hour(), Minute()); }

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // Limiting the step to the calendar's whole length keeps the sum from overflowing and changes
    // no result, since such a step already reaches the far end from anywhere.
    return FromSeconds(seconds_ + std::clamp(seconds, kFirstSecond - kLastSecond, kLastSecond - kFirstSecond));
}

}  // namespace kw::core
