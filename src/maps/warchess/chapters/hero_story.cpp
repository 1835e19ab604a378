/*
 * Turns the server's nested text into volumes, chapters, counters and achievements, and answers
 * questions about them by counter name. Each level splits on its own separator and hands the piece
 * on to the next: '&' between volumes, '|' inside a volume, '#' between chapters, ',' inside a
 * chapter, '.' between counters and '_' inside a counter. A new text replaces all the volumes at
 * once.
 */
#include "maps/warchess/chapters/hero_story.h"

#include <fmt/format.h>

#include "base/lookup.h"

namespace kw::maps {
namespace {

using Counters = std::vector<core::ZhanqiGuanqiajilu>;

/// From "name_value[_description].name_value…".
Counters ReadCounters(std::string_view text) {
    Counters counters;
    for (const std::string& entry : SplitNonEmpty(text, '.')) {
        const Fields fields(entry, '_');
        counters.emplace_back(fields.View(0), fields.Int(1)).desc = fields.Has(2) ? fields.View(2) : "";
    }
    return counters;
}

// Returns a copy. A counter that was not sent reads as 0, so callers can't tell it from one sent
// as 0.
core::ZhanqiGuanqiajilu CounterOf(const Counters& counters, std::string_view name) {
    const auto* counter = FindRow(counters, &core::ZhanqiGuanqiajilu::name, name);
    return counter ? *counter : core::ZhanqiGuanqiajilu(name, 0);
}

}  // namespace

ZhanqiYXZZhang::ZhanqiYXZZhang(std::string_view info) {
    const Fields fields(info, ',');
    fields.ReadFrom(0, id, name);
    jilus = ReadCounters(fields.View(2));
    achieves = ReadRecords<core::Achieve>(fields.View(3), '.', true);
    fields.ReadFrom(4, bonus, nlv, juqingdesc, victiaojian);
}

int ZhanqiYXZZhang::GetJiluNum(std::string_view counter) const { return CounterOf(jilus, counter).num; }

std::string ZhanqiYXZZhang::AchievementTally() const {
    return fmt::format("{}/{}", std::ranges::count(achieves, false, &core::Achieve::IsHidden), achieves.size());
}

ZhanqiYXZPian::ZhanqiYXZPian(std::string_view info) {
    const Fields fields(info, '|');
    fields.ReadFrom(0, id, name);
    jilus = ReadCounters(fields.View(2));
    zhangs = ReadRecords<ZhanqiYXZZhang>(fields.View(3), '#');
    bunosinfo = fields.Text(4);
}

int ZhanqiYXZPian::GetJilus(std::string_view counter) const { return CounterOf(jilus, counter).num; }

std::string ZhanqiYXZPian::GetJiluDesc(std::string_view counter) const { return CounterOf(jilus, counter).desc; }

int ZhanqiYXZPian::StarTotal() const {
    int total = 0;
    for (const auto& chapter : zhangs) total += chapter->Stars();
    return total;
}

bool ZhanqiYXZPian::HasUnclaimedTier() const {
    // Runs from the top, and the first tier reached decides. Five chapters put the tiers at 5, 10
    // and 15 stars, so 11 stars asks only about tier 2.
    for (int tier = kRewardTiers; tier >= 1; --tier) {
        if (StarTotal() >= StarsForTier(tier)) return TierCounter(tier) == 0;
    }
    return false;
}

void HeroStories::UpdateZhanqipian(std::string_view info) {
    zhanqiyxzpians = ReadRecords<ZhanqiYXZPian>(info, '&');
    // The old pointers still hold the old records, so both are looked up again by id. The volume
    // goes first, because the chapter is searched for inside it; if the volume is gone, both end
    // up null.
    if (currentpian) currentpian = GetZhanqiYXZPian(currentpian->id);
    if (currentzhang) currentzhang = currentpian ? GetZhanqiYXZZhang(currentpian->id, currentzhang->id) : nullptr;
}

std::shared_ptr<ZhanqiYXZPian> HeroStories::GetZhanqiYXZPian(int pid) const {
    return FindRecord(zhanqiyxzpians, &ZhanqiYXZPian::id, pid);
}

std::shared_ptr<ZhanqiYXZZhang> HeroStories::GetZhanqiYXZZhang(int pid, int zid) const {
    const auto volume = GetZhanqiYXZPian(pid);
    return volume ? FindRecord(volume->zhangs, &ZhanqiYXZZhang::id, zid) : nullptr;
}

}  // namespace kw::maps
