/*
 * Maps the store's battle fields to a row that tells the line-up how to behave and what to send.
 * KindOf looks at the garrisons first, then at the conquest, then at the table of battles, and
 * falls back to kUnknown, so callers get a valid row in every case. A row may stop early, and the
 * rest takes the defaults of LaunchKind: gongdazhudi has 4 slots, no context, no grain, and is
 * remembered. The prefix functions read the store when the command is built, not when the row is
 * chosen.
 */
#include "battle/lineup/launch_kinds.h"

#include <fmt/format.h>

#include <array>

#include "base/lookup.h"
#include "core/state/game_values.h"

namespace kw::battle {
namespace {

using Values = const core::GameValues&;

constexpr int kOpeners = LaunchKind::kOpenersSlots;

// Chapter fields shared by several prefixes: piannow 2 and zhangjienow 7 give "2,7".
std::string Stage(Values values) { return fmt::format("{},{}", values.piannow, values.zhangjienow); }

// Each prefix starts the command's argument, and LaunchArgument adds a comma before every id.
// Several kinds share the word chuzheng, so the leading letters tell them apart, as in "jx2,7" for
// a shrine and "jh2,7" for a relic.
std::string Nothing(Values) { return ""; }
std::string Target(Values values) { return values.targetid; }
std::string Storyline(Values values) { return values.nandu + "|0|" + Stage(values); }
std::string Shrine(Values values) { return "jx" + Stage(values); }
std::string Relic(Values values) { return "jh" + Stage(values); }
std::string Campaign(Values values) { return values.zynandul + "," + Stage(values); }
std::string Event(Values values) { return values.clicktype; }
std::string StoryTask(Values) { return "000004"; }
std::string Sparring(Values values) { return fmt::format("{}_{}", values.currentnpcid, values.kwzxzhandouid); }
// With target 8 this gives "zdzd,8" when iszhudizidong is set and "zd,8" otherwise.
std::string Raid(Values values) { return (values.iszhudizidong ? "zdzd," : "zd,") + values.targetid; }
std::string Revenge(Values values) { return "fc," + values.targetid; }
// The comma at the end leaves an empty field where other kinds have their target: general 12 makes
// "gg,,12". Boss does the same.
std::string Passes(Values) { return "gg,"; }
std::string AllianceWar(Values values) { return "lmz," + values.targetid; }
std::string Assault(Values values) { return "jd," + values.targetid; }
std::string Boss(Values) { return "jd,"; }
std::string Expedition(Values values) { return values.targetid + (values.yuanzhengisquanli ? ",quanli" : ",normal"); }

// clang-format off
constexpr LaunchKind kKinds[] = {
    // kind                 word                    prefix       slots     context           grain   stores places
    {"zhuxian",             "chuzheng",             Storyline,   5,        "",               20, 20},
    {"juexing",             "chuzheng",             Shrine,      5,        "",               20, 20},
    {"jianghun",            "chuzheng",             Relic,       5,        "",               30, 20},
    {"zhanyi",              "zhanyifight",          Campaign,    kOpeners, "",               5,  5},
    {"zhanyishijianfight",  "zhanyishijianfight",   Event,       kOpeners, "",               20},
    {"kwtaskfight",         "kwtaskfight",          StoryTask,   kOpeners, "kwtaskfight",    0,  0,  false},
    {"kwtaskfightzx",       "kwtaskfightzx",        Sparring,    kOpeners, "kwtaskfight",    0,  0,  false},
    {"gongdazhudi",         "chuzheng",             Raid,        4},
    {"fuchou",              "chuzheng",             Revenge,     4,        "",               20},
    {"guoguanzhanjiang",    "chuzheng",             Passes,      5,        "",               20, 0,  false},
    {"lianmengzhangongda",  "lianmengzhangongda",   AllianceWar, 3,        "lianmengzhan"},
    {"gongdajudian",        "gongdajudiangongda",   Assault,     5,        "lianmeng"},
    {"gongdajudianzhushuai","gongdajudianzhushuai", Assault,     5,        "lianmeng"},
    {"tiaozhanboss",        "tiaozhanboss",         Boss,        5,        "lianmeng"},
    {"baguazhenfight",      "baguazhenfight",       Target,      kOpeners, "baguafight",     5},
    {"yuanzhengfight",      "yuanzhengfight",       Expedition,  5,        "yuanzhengfight"},
    {"zhanqi",              "enterzhanqimap",       Target,      kOpeners, "",               20, 0,  false, true},
};
// Looked up by zhunbeiType, although the key sits in the zhandoutype column. Both keep their
// places, so a gap in the stored line-up survives. Their prefix is empty, so the argument starts
// with a comma.
constexpr LaunchKind kGarrisons[] = {
    {"shoubei",             "shoubei",              Nothing,     kOpeners, "shoubei",        0,  0,  false, true},
    {"paiqian",             "paiqian",              Nothing,     kOpeners, "shoubei",        0,  0,  false, true},
};
// clang-format on
constexpr LaunchKind kConquest{"yuanzhengfight", "shangluofight", Expedition, 5, "yuanzhengfight"};
// The empty word keeps Chuzheng from sending anything, and stores is false, so an unknown battle
// leaves the remembered line-up alone.
constexpr LaunchKind kUnknown{"", "", Nothing, 5, "", 20, 0, false};

// Indexed by piannow - 1, so the order must follow the numbering of the shrines; kRelics works the
// same way.
constexpr std::array<std::string_view, 4> kShrines{"青龙", "白虎", "朱雀", "玄武"};
constexpr std::array<std::string_view, 4> kRelics{"祝融", "女娲", "蚩尤", "盘古"};

}  // namespace

bool IsGarrison(Values values) { return IsOneOf(values.zhunbeiType, "shoubei", "paiqian"); }

const LaunchKind& KindOf(Values values) {
    // A garrison wins over whatever zhandoutype still holds from an earlier battle.
    if (const auto* garrison = FindRow(kGarrisons, &LaunchKind::zhandoutype, values.zhunbeiType)) return *garrison;
    // The conquest has the same zhandoutype as the expedition's row, so it must be tested before
    // the table. It differs in its word, shangluofight.
    if (values.zhandoutype == kConquest.zhandoutype && values.isshangluo) return kConquest;
    const LaunchKind* kind = FindRow(kKinds, &LaunchKind::zhandoutype, values.zhandoutype);
    return kind ? *kind : kUnknown;
}

std::string_view DefaultTeamName(Values values) {
    // piannow counts from 1: 2 reads element 1, 白虎.
    if (values.zhandoutype == "juexing") return ElementOr(kShrines, values.piannow - 1);
    if (values.zhandoutype == "jianghun") return ElementOr(kRelics, values.piannow - 1);
    return values.zhandoutype == "zhuxian" ? "探索" : "";
}

}  // namespace kw::battle
