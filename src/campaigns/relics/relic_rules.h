#pragma once

#include <array>
#include <string_view>

#include "core/records/userziyuan.h"

namespace kw::core {
class KWManager;
}

namespace kw::campaigns {

/// A dungeon of floors under one lord, open on some days of the week.
struct Relic {
    std::string_view tab, name, lord, sky, advantage;
    /// One digit a day; Sunday is 0.
    std::string_view weekdays;
    std::string_view refusal;
    /// Where its cleared floors are counted; without it, in the item named after the lord.
    int core::Userziyuan::*progress = nullptr;
};

/// The four relics of one screen, with the names of its nodes.
struct RelicLand {
    const char *kind, *name, *dailyCounter, *titleName, *figureName, *floorsName;
    int floors;
    float figureScale;
    std::array<Relic, 4> relics;
};

// clang-format off
inline constexpr std::array kRelicLands{
    RelicLand{"juexing", "神兽祠", "觉醒每日", "citangmane", "jxwjui", "juexings", 10, 1.9f, {{
        {"Qinglong", "青龙祠", "青龙", "day",   "*骑",   "0135", "此遗迹只在星期一三五七开放", &core::Userziyuan::qinglongIndex},
        {"Baihu",    "白虎祠", "白虎", "dawn",  "*枪",   "0246", "此遗迹只在星期二四六七开放", &core::Userziyuan::baihuIndex},
        {"Zhuque",   "朱雀祠", "朱雀", "dusk",  "*弓策", "0246", "此遗迹只在星期二四六七开放", &core::Userziyuan::zhuqueIndex},
        {"Xuanwu",   "玄武祠", "玄武", "night", "*剑",   "0135", "此遗迹只在星期一三五七开放", &core::Userziyuan::xuanwuIndex}}}},
    RelicLand{"jianghun", "上古之地", "将魂每日", "shangguname", "jhwjui", "jianghuns", 13, 1.05f, {{
        {"Zhurong",  "火神殿", "祝融", "dusk",  "*枪",   "14",   "此遗迹只在星期一四开放"},
        {"Nvwa",     "娲皇宫", "女娲", "day",   "*骑",   "25",   "此遗迹只在星期二五放"},
        {"Chiyou",   "蚩尤城", "蚩尤", "night", "*剑",   "36",   "此遗迹只在星期三六放"},
        {"Pangu",    "盘古庙", "盘古", "dawn",  "*弓策", "0",    "此遗迹只在星期七放"}}}}};
// clang-format on
inline constexpr const RelicLand &kBeastShrines = kRelicLands[0], &kAncientLand = kRelicLands[1];

/// In a player's first days every relic is open.
bool IsIn7Day(const core::KWManager& state);
bool IsOpenToday(const Relic& relic, const core::KWManager& state);
int FloorsCleared(const Relic& relic, const core::KWManager& state);

/// The relic, from 1, at which each screen opens today.
int DefaultShrine(const core::KWManager& state);
int DefaultAncientRelic(const core::KWManager& state);

}  // namespace kw::campaigns
