#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/achieve.h"
#include "core/records/zhanqi_guanqiajilu.h"

namespace kw::maps {

inline constexpr int kStarsPerChapter = 3, kRewardTiers = 3;
/// The hard version of volume n has the id n + 200.
inline constexpr int kHardVolumeBase = 200;

/// A chapter (zhang) of a hero story: "id,name,counters,achievements,rewards,level,story,victory condition".
struct ZhanqiYXZZhang {
    explicit ZhanqiYXZZhang(std::string_view info);

    int GetJiluNum(std::string_view counter) const;
    int Stars() const { return GetJiluNum("星级"); }
    /// "2/3": every achievement that has been begun counts.
    std::string AchievementTally() const;

    int id = 0;
    std::string name;
    std::vector<core::ZhanqiGuanqiajilu> jilus;
    Records<core::Achieve> achieves;
    std::string bonus, nlv, juqingdesc, victiaojian;
};

/// A volume (pian) of the hero stories (yingxiongzhuan): "id|name|counters|chapter#chapter…|reward tiers".
struct ZhanqiYXZPian {
    explicit ZhanqiYXZPian(std::string_view info);

    int GetJilus(std::string_view counter) const;
    std::string GetJiluDesc(std::string_view counter) const;

    bool IsHard() const { return id >= kHardVolumeBase; }
    bool IsOpen() const { return GetJilus("开启") != 0; }
    /// The id of its normal version.
    int Number() const { return id % kHardVolumeBase; }
    int StarTotal() const;
    /// Tiers count from 1.
    int StarsForTier(int tier) const { return tier * static_cast<int>(zhangs.size()); }
    int TierCounter(int tier) const { return GetJilus("奖励" + std::to_string(tier)); }
    int StarsForHard() const { return StarsForTier(kStarsPerChapter) - kStarsPerChapter; }
    bool IsOpenHard() const { return StarTotal() >= StarsForHard(); }
    /// Only the highest tier reached counts.
    bool HasUnclaimedTier() const;

    int id = 0;
    std::string name;
    std::vector<core::ZhanqiGuanqiajilu> jilus;
    Records<ZhanqiYXZZhang> zhangs;
    std::string bunosinfo;
};

/// The volumes that the server last sent, and the player's place in them.
struct HeroStories {
    /// Replaces the volumes from a '&' list, and finds the player's place again if it is still there.
    void UpdateZhanqipian(std::string_view info);
    std::shared_ptr<ZhanqiYXZPian> GetZhanqiYXZPian(int pid) const;
    std::shared_ptr<ZhanqiYXZZhang> GetZhanqiYXZZhang(int pid, int zid) const;

    Records<ZhanqiYXZPian> zhanqiyxzpians;
    /// Null until the player opens one.
    std::shared_ptr<ZhanqiYXZPian> currentpian;
    std::shared_ptr<ZhanqiYXZZhang> currentzhang;
};

}  // namespace kw::maps
