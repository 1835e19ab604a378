/*
 * Keeps one constant row for each kind of battle, with its name, texts, way back and rule flags,
 * and finds a row by name. Callers get a reference to static data, so it stays valid and nobody
 * owns it.
 */
#include "battle/playback/battle_kinds.h"

#include "base/lookup.h"

namespace kw::battle {
namespace {

using enum WayBack;

// The sets build on each other: a flag added here also reaches pveboss and pveyuanzheng through
// kAllianceBoss.
constexpr unsigned kOrdinary = kAgainstComputer | kSharedPool | kIntelligence | kPriorities | kReinforced;
constexpr unsigned kAllianceBoss = kOrdinary | kPolled | kSharedBoss | kSiegeClock | kBarePoll;
// Does not build on kOrdinary, so it has neither kSharedPool nor kIntelligence.
constexpr unsigned kAllianceTrial = kAgainstComputer | kPolled | kRetreat | kStartsManual | kPriorities | kBarePoll;

constexpr BattleKind kKinds[] = {
    {"pve", "遭遇战", "dusk", Map, kOrdinary | kRetreat},
    {"tve", "组队讨伐", "day", Map, kOrdinary | kRetreat},
    {"pvpzd", "驻地争夺", "dawn", Map, kRetreat | kStartsManual | kPriorities | kReinforced},
    {"pvezhanyi", "战役", "dusk", City, kOrdinary | kRetreat},
    {"pveboss", "联盟首领", "night", City, kAllianceBoss},
    {"pveyuanzheng", "远征", "dusk", City, kAllianceBoss | kRetreat},
    {"pvebagua", "八卦阵", "night", City, kAllianceTrial | kReinforced},
    {"lianmengzhan", "联盟战", "dawn", City, kAllianceTrial},
    {"pvpjd", "攻打据点", "dawn", City, kPolled | kIntelligence | kPriorities | kSiegeClock | kReinforced},
    {"zhanqi", "两军交锋", "day", WarChess, kAgainstComputer | kIntelligence | kPriorities | kBarePoll},
    {"xieli", "协力战", "day", CoOp, kAgainstComputer | kSharedPool | kIntelligence | kStartsManual | kReinforced},
    {"pvpjjc", "竞技场", "dusk", Arena, kRetreat | kPriorities | kReinforced | kViewerOnLeft},
    {"pvp", "切磋", "dawn", Room, kIntelligence | kViewerOnLeft},
};

constexpr BattleKind kUnknownKind{"", "战斗", "dusk", Map, kRetreat | kIntelligence};

}  // namespace

const BattleKind& KindOf(std::string_view name) {
    const BattleKind* kind = FindRow(kKinds, &BattleKind::name, name);
    // An unknown name gets the fallback row, whose own name is empty, so callers need no null
    // test.
    return kind ? *kind : kUnknownKind;
}

}  // namespace kw::battle
