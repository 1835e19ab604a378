/*
 * Runs a local battle from its start text to its end. Each step refreshes the units, moves the
 * action bars until someone is due, and gives the turn to the living unit with the fullest bar. A
 * unit of the computer, or one that cannot choose freely, acts at once; a free unit of the player
 * halts the loop until SendExcute brings a choice and runs on. At the end, Finish writes a victory
 * back to the map and appends the "end" record before the host plays the collected actions.
 */
#include "simulation/zhandou.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/records/map_info.h"
#include "simulation/buffs.h"
#include "simulation/skill_use.h"
#include "simulation/turn.h"

namespace kw::simulation {
namespace {

constexpr int kDueBar = 999'000;
constexpr int kStepBound = 200;
/// The chapter that is won only when every city is taken.
constexpr int kAllCitiesChapter = 5;

// The test is strict: a bar of 999,000 is not due, one of 999,001 is.
bool IsDue(const Unit* unit) { return unit->IsAlive() && unit->atbar > kDueBar; }

/// Due already, or alive with a bar that rises.
bool CanBecomeDue(const Unit& unit) { return IsDue(&unit) || (unit.IsAlive() && unit.GetSpd() > 0); }

void BeginTurn(Unit& actor) {
    actor.CPUp(1);
    ZhenhuiheAtBeforeBuffDetime(actor);
    AtbeforeAction(actor);
}

void EndTurn(Unit& actor) {
    TrueTurnAfterAction(actor);
    AtafterAction(actor);
}

void StrikeTaunter(Unit& actor) { NormalAttack(actor, actor.field.GetWJByPoscode(actor.ChaofengPosc()), false); }

void StrikeBlindly(Unit& actor) { HunluanAttack(actor, nullptr); }

/// The turn of a unit that the player does not control.
void PlayTurn(Unit& actor) {
    // Chosen before BeginTurn, so a buff that the opening takes off still decides this turn. Only
    // confusion is left for the default; a unit both taunted and confused strikes its taunter.
    void (*act)(Unit&) = StrikeBlindly;
    if (actor.IsCanAt()) {
        act = Ai;
    } else if (!actor.IsCanAttack() || actor.Iskuilei()) {
        act = BuffDeTime;
    } else if (actor.IsBeChaofeng()) {
        act = StrikeTaunter;
    }
    BeginTurn(actor);
    // Emptied after the opening but before the action, so a push that the action gives counts
    // toward the next turn.
    actor.atbar = 0;
    act(actor);
    EndTurn(actor);
}

/// Frees a village, and gives whether the node was the last city to take.
bool Liberate(core::MapInfo& map, core::Node& node) {
    // A village counts once: freeing it changes its type, so a later victory there gives false and
    // adds nothing.
    if (node.name == "村庄") {
        if (node.type != "村庄") return false;
        node.type = "被拯救的村庄";
        ++map.zhengjiucnuzhuangnum;
    }
    if (node.type != "城池") return false;
    return map.zhangjieId == kAllCitiesChapter ? map.IsAllchengchiOver() : node.enemylist->empty();
}

}  // namespace

Zhandou::Zhandou(std::string_view startText, platform::Random& random, BattleHost& host)
    : Battlefield(random, host.Zhandoutype()), host_(host) {
    // The battle runs inside the constructor, so the host may be called before the caller holds
    // the object.
    ZhandouStart(startText);
}

void Zhandou::ZhandouStart(std::string_view startText) {
    initinfo = startText;
    const Fields fields(startText, '_');
    zhandoutypeinfo = fields.Text(0);
    dijunid = fields.Int(1);
    for (int index = 2; index < fields.Count(); ++index) {
        Unit& unit = Add(core::ZhandouWujiang(fields.View(index)));
        unit.buffs.clear();
        unit.cp = 0;
        unit.status = "normal";
    }
    const Unit* first = GetWJByPoscode(1);
    if (!first) throw MalformedText("no unit stands at position 1");
    OpenBattle(*this, *first);
    ZhandouContinue();
}

bool Zhandou::SendExcute(std::string_view choice) {
    const Fields fields(choice, '+');
    Unit* actor = GetWJByPoscode(fields.Int(0));
    Unit* target = GetWJByPoscode(fields.Int(2));
    if (state_ == State::Ended || !actor) return false;
    // Cleared only after the check, so a refused choice leaves the last actions in place.
    actionlists.clear();
    actor->atbar = 0;
    SkillUse(*actor, fields.View(1), target, false);
    if (!isOver()) EndTurn(*actor);
    ZhandouContinue();
    return true;
}

void Zhandou::ZhandouContinue() {
    state_ = RunSteps();
    if (state_ == State::Stopped) {
        if (stalled_) return LogDebug("stopped: no unit can become due");
        return LogDebug("{}", kStepBound);
    }
    if (state_ == State::Ended) Finish();
    host_.Play(actionlists, state_ == State::Waiting);
}

Zhandou::State Zhandou::RunSteps() {
    stalled_ = false;
    // Counts from 199 down to 1, so one run makes at most 199 steps and an endless battle cannot
    // hang the caller.
    for (int counter = kStepBound - 1; counter > 0 && !isOver(); --counter) {
        RefreshUnits(*this);
        Unit* actor = NextAt();
        if (!actor) {
            stalled_ = true;
            break;
        }
        ++liangcao;
        // Comes before IsCanAt is read, so whatever it changes in the buffs already counts in this
        // step.
        if (actor->HasPassive("haoqi")) Qusan(*actor, 100, 10, *actor);
        const bool isFree = actor->IsCanAt();
        LogDebug("{}|{}|{}|{}|{}", actor->name, isFree ? "True" : "False", actor->teamcode, counter, actor->status);
        if (isFree && !actor->IsEnemySide()) {
            BeginTurn(*actor);
            due_ = actor;
            return State::Waiting;
        }
        PlayTurn(*actor);
    }
    return isOver() ? State::Ended : State::Stopped;
}

Unit* Zhandou::NextAt() {
    // Without this check the loop below would never end once no living unit is due and none has a
    // rising bar.
    if (std::ranges::none_of(wujiangs, [](const Unit* unit) { return CanBecomeDue(*unit); })) return nullptr;
    do {
        TimeToNextAt();
    } while (!CheckListIsCanAt());
    Unit* next = nullptr;
    for (Unit* unit : wujiangs) {
        // On equal bars the later unit in the list wins.
        if (unit->IsAlive() && (!next || unit->atbar >= next->atbar)) next = unit;
    }
    return next;
}

void Zhandou::TimeToNextAt() {
    int time = GetMinTimeToAt();
    // A unit faster than the gap below the due mark needs less than one step, yet is not due: it takes one.
    if (time == 0 && std::ranges::none_of(wujiangs, IsDue)) time = 1;
    LogDebug("{}", time);
    for (Unit* unit : wujiangs) {
        if (unit->IsAlive()) unit->AtChange(time);
    }
}

int Zhandou::GetMinTimeToAt() const {
    int least = Unit::kFullBar;
    for (const Unit* unit : wujiangs) {
        // A bar that cannot rise would hold the others back for ever.
        if (CanBecomeDue(*unit)) least = std::min(least, unit->NeedTimeToAt());
    }
    return least;
}

bool Zhandou::CheckListIsCanAt() const {
    for (const Unit* unit : wujiangs) {
        if (!IsDue(unit)) continue;
        LogDebug("{}", unit->name);
        return true;
    }
    return false;
}

void Zhandou::Finish() {
    const bool won = IsVic();
    core::MapInfo* map = won ? host_.CurrentMap() : nullptr;
    // ConquerNode does the write-back as well as giving the answer; it runs only with a map, and
    // before ReturnArmy.
    const bool clearsMap = map && ConquerNode(*map);
    if (map) ReturnArmy(*map);

    core::ZhandouAction end;
    end.type = "end";
    end.aposcode = 1;
    end.at = clearsMap ? "mapovervic" : BarsText();
    end.status = won ? "vic" : "def";
    if (zhandoutypeinfo == "tansuo") {
        end.bposanddmgandres =
            fmt::format("{}|{}", core::MapInfo::GetCurrentMapExpPerFight(), core::MapInfo::GetCurrentMapGoldPerFight());
    }
    AddZhandouAction(std::move(end));
}

bool Zhandou::ConquerNode(core::MapInfo& map) {
    map.FightVicGetExpAndGold();
    if (const auto beaten = map.GetFightEnmey()) host_.SetZhandouoverpa(beaten->dia2);
    map.RemoveDijunById(dijunid);
    map.RoundUp(liangcao, [this](const std::string& line) { host_.ShowMapAlarm(line); });
    // Looked up after RemoveDijunById, so Liberate tests the enemy list as it stands then.
    const auto node = map.GetCurrentNode();
    return node && Liberate(map, *node);
}

void Zhandou::ReturnArmy(core::MapInfo& map) const {
    Records<core::ZhandouWujiang> army;
    for (Unit* unit : wujiangs) {
        if (unit->teamcode != 1) continue;
        unit->atbar = 0;
        // Copies the record part alone, without the reference to the field. There is no test for
        // life, so fallen units still in the list go along.
        army.push_back(std::make_shared<core::ZhandouWujiang>(*unit));
    }
    map.UpdateZhujue(core::UnitsToString(army));
    map.Podiup();
}

}  // namespace kw::simulation
