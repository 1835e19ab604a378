/*
 * Gives, stacks and removes the effects in a unit's buffs list. A contested effect first passes
 * Overcomes, a draw weighed by the applier's hit and the target's resist; then Give or one of the
 * Replace helpers swaps out the held buff of that type, while Stack adds layers up to a cap. New
 * entries go to the end of the list, and Qusan and Pochu take the first match, so age decides what
 * is lost first. Draws come from the field's shared random source, so their number and order
 * affect later results.
 */
#include "simulation/buffs.h"

#include <algorithm>

#include "base/lookup.h"
#include "base/numbers.h"
#include "simulation/battlefield.h"
#include "simulation/targeting.h"

namespace kw::simulation {
namespace {

constexpr int kLasting = Buff::kLasting;

// These are what a friendly Qusan can lift. Of the four controls only chaofeng is among them;
// xuanyun, shuimian and hunluan stay.
bool IsDebuff(const Buff& buff) {
    return IsOneOf(std::string_view(buff.type), "destr", "dedef", "derest", "chaofeng", "despd");
}

bool IsUpBuff(const Buff& buff) {
    return IsOneOf(std::string_view(buff.type), "str", "def", "spd", "crt", "crtd", "dun", "hit", "dun1");
}

bool IsUpBuff2(const Buff& buff) { return IsUpBuff(buff) || buff.type == "tongxin"; }

template <class Test>
bool RemoveFirst(Unit& unit, Test test) {
    const auto first = std::ranges::find_if(unit.buffs, test);
    if (first == unit.buffs.end()) return false;
    unit.buffs.erase(first);
    return true;
}

void ReplaceFirst(Unit& unit, Buff buff) {
    unit.RemoveFirstBuff(buff.type);
    // A refreshed buff moves to the end and so is dispelled after older ones.
    unit.buffs.push_back(std::move(buff));
}

void ReplaceLast(Unit& unit, Buff buff) {
    unit.RemoveBuff(buff.type);
    unit.buffs.push_back(std::move(buff));
}

/// What a unit gives itself lasts a turn longer, as its present turn is about to end.
int TurnsFor(const Unit& applier, const Unit& target, int turns) { return &applier == &target ? turns + 1 : turns; }

void Give(const Unit& applier, Unit& target, Buff buff) {
    buff.time = TurnsFor(applier, target, buff.time);
    ReplaceFirst(target, std::move(buff));
}

bool Overcomes(const Unit& applier, int chance, const Unit& target) {
    // With hit 20, chance 50 and resist 50 this is 120 * 50 / 150 = 40 percent.
    return applier.field.Roll(Divide((applier.hit + 100) * chance, target.resist + 100));
}

// On success the new buff replaces a held one of its type even if that was stronger or had longer
// to run; on failure the held one stays.
bool TryToGive(const Unit& applier, int chance, Unit& target, Buff buff) {
    if (!Overcomes(applier, chance, target)) return false;
    Give(applier, target, std::move(buff));
    return true;
}

bool IsTeamMateHasQisha(const Unit& applier) {
    return std::ranges::any_of(applier.field.LivingTeamMates(applier),
                               [](const Unit* unit) { return unit->HasSoul("七杀"); });
}

void QishaBuff(Unit& unit) { ReplaceLast(unit, {"spd", 30, 1, "spd"}); }

// A unit never holds two controls of one type, so replacing the first and the last come to the same.
bool Control(Unit& applier, int chance, Unit& target, std::string_view type, int turns) {
    if (!Overcomes(applier, chance, target)) return false;
    // Asked only after the draw has succeeded, so a control that was resisted does not use up
    // shipo.
    if (target.Holds("shipo")) {
        target.RemoveBuff("shipo");
        return false;
    }
    // The value slot carries the applier's position here, not a strength.
    ReplaceLast(target, {type, applier.poscode, turns, type});
    if (IsTeamMateHasQisha(applier)) QishaBuff(target);
    return true;
}

int ShieldStrength(const Unit& applier, int strength) {
    // GetCrt is the percent chance of a stronger shield: with GetCrd at 150, a strength of 1000
    // becomes 1500.
    return applier.field.Roll(applier.GetCrt()) ? strength * applier.GetCrd() / 100 : strength;
}

void Stack(Unit& unit, int count, const Buff& buff, int cap) {
    // With 3 layers held, a cap of 4 and a count of 2, one is added. At or above the cap the room
    // is zero or negative and the loop adds nothing. Layers already held keep their value and
    // time.
    const int room = cap - unit.CountBuffs(buff.type);
    for (int added = 0; added < std::min(count, room); ++added) unit.buffs.push_back(buff);
}

void Dejiuzhu(Unit& unit) { unit.RemoveFirstBuff("jiuzhu"); }

void Adjiuzhu(Unit& unit, int bodyguardPosition) { ReplaceFirst(unit, {"jiuzhu", bodyguardPosition, kLasting, "res"}); }

}  // namespace

bool Xuanyun(Unit& applier, int chance, Unit& target, int turns) {
    return Control(applier, chance, target, "xuanyun", turns);
}

bool Chaofeng(Unit& applier, int chance, Unit& target) { return Control(applier, chance, target, "chaofeng", 1); }

bool Shuimian(Unit& applier, int chance, Unit& target) { return Control(applier, chance, target, "shuimian", 1); }

bool Hunluan(Unit& applier, int chance, Unit& target) { return Control(applier, chance, target, "hunluan", 1); }

bool DeCrt(Unit& applier, int chance, int value, int turns, Unit& target) {
    return TryToGive(applier, chance, target, {"decrt", value, turns, "decrt"});
}

bool Derest(Unit& applier, int chance, int value, Unit& target) {
    return TryToGive(applier, chance, target, {"derest", value, 3, "derest"});
}

bool DeSpd(Unit& applier, int chance, int value, int turns, Unit& target) {
    return TryToGive(applier, chance, target, {"despd", value, turns, "despd"});
}

bool DeStr(Unit& applier, int chance, int value, Unit& target) {
    return TryToGive(applier, chance, target, {"destr", value, 2, "destr"});
}

void DeDef(Unit& applier, int value, int turns, Unit& target) {
    Give(applier, target, {"dedef", value, turns, "dedef"});
}

void AdCrt(Unit& applier, int value, int turns, Unit& target) { Give(applier, target, {"crt", value, turns, "crt"}); }

void AdCrtd(Unit& applier, int value, int turns, Unit& target) {
    Give(applier, target, {"crtd", value, turns, "crtd"});
}

void AdStr(Unit& applier, int value, int turns, Unit& target) { Give(applier, target, {"str", value, turns, "str"}); }

void AdHuchi(Unit& applier, int value, int turns, Unit& target) {
    Give(applier, target, {"huchi", value, turns, "def"});
}

void DeHuchiSpd(Unit& applier, int value, int turns, Unit& target) {
    Give(applier, target, {"despdhuchi", value, turns, "despd"});
}

void Jiangji(Unit& applier, int value, int turns, Unit& target) {
    Give(applier, target, {"jiangji", value, turns, "zhongdu"});
}

// Goes round Give, so a unit that gives this to itself gets no extra turn.
void AdZhengjun(int value, int turns, Unit& target) { ReplaceFirst(target, {"援军", value, turns, "res"}); }

void Dun(Unit& applier, int percent, Unit& target) {
    // The size follows the applier's maximum, not the target's: 20 percent of 5000 gives 1000
    // before the critical draw.
    const int strength = ShieldStrength(applier, applier.hpmaxnow * percent / 100);
    ReplaceLast(target, {"dun", strength, TurnsFor(applier, target, 2), "dun"});
}

void DizangDun(Unit& applier, Unit& target) {
    // Being a type of its own, dun1 can stand beside a dun. It lasts one turn even on the applier,
    // as TurnsFor is not used.
    ReplaceLast(target, {"dun1", ShieldStrength(applier, applier.hpmaxnow / 10), 1, "dun"});
}

void AdBawang(Unit& unit, int value) { ReplaceFirst(unit, {"bawang", value, kLasting, "dun"}); }

// The earliest shield in the list wins, whichever of the three types it is. The pointer leads into
// buffs, so use it before anything adds to or removes from that list.
Buff* GetDun(Unit& unit) {
    const auto shield = std::ranges::find_if(
        unit.buffs, [](const Buff& buff) { return IsOneOf(std::string_view(buff.type), "dun", "dun1", "bawang"); });
    return shield == unit.buffs.end() ? nullptr : &*shield;
}

void AdWeizhenDef(Unit& unit, int value) { ReplaceFirst(unit, {"defwz", value, kLasting, "def"}); }

void AdLinweiSpd(Unit& unit, int value) { ReplaceFirst(unit, {"spdlw", value, kLasting, "spd"}); }

bool IsStale(const Unit& unit, std::string_view type, int value) {
    const Buff* held = unit.GetBuffByType(type);
    // A held buff is stale when its value differs. With none held, a value of 0 is not stale, so
    // no empty buff is called for.
    return held ? held->str != value : value >= 1;
}

void AdGuixin(Unit& unit, int turns) { ReplaceLast(unit, {"guixin", 0, turns, "res"}); }

void AdYongguan(Unit& unit) {
    unit.RemoveAllBuffs("yongguan");
    unit.buffs.emplace_back("yongguan", 20, 1, "crtd");
}

void AdYZYY(Unit& unit, int value) {
    // Adds up in a single entry: 10 and then 15 leave one buff of 25.
    if (Buff* held = FindRow(unit.buffs, &Buff::type, "yzyy")) {
        held->str += value;
    } else {
        unit.buffs.emplace_back("yzyy", value, kLasting, "str");
    }
}

// At the start of a turn the value becomes two buffs for one turn, strsp and crtsp. At other times
// it becomes a lasting shipo, which Control uses up to block one control.
void AdShipo(Unit& unit, int value, bool atTurnStart) {
    if (!atTurnStart) return ReplaceFirst(unit, {"shipo", value, kLasting, "dun"});
    RemoveFirst(unit, [](const Buff& buff) { return IsOneOf(buff.type, "strsp", "crtsp"); });
    unit.buffs.emplace_back("strsp", value, 1, "str");
    unit.buffs.emplace_back("crtsp", value, 1, "str");
}

void AdZuiwo(Unit& unit, int count, int value) { Stack(unit, count, {"zuiwo", value, kLasting, "str"}, 5); }

// AdZuiwo, AdYuxi, AdDangkou and AdShuangji share the type "zuiwo", so their layers count against
// each other's caps: with four held, AdDangkou adds none and AdZuiwo one.
void AdYuxi(Unit& unit, int count, int value) { Stack(unit, count, {"zuiwo", value, kLasting, "str"}, 4); }

void AdDangkou(Unit& unit, int count, int value) { Stack(unit, count, {"zuiwo", value, kLasting, "str"}, 3); }

void AdShuangji(Unit& unit, int count, int value) { Stack(unit, count, {"zuiwo", value, 1, "str"}, 10); }

void AdZaiqi(Unit& unit, int count, int value) { Stack(unit, count, {"zaiqi", value, kLasting, "def"}, 4); }

void AdBugan(Unit& unit, int count, int value) { Stack(unit, count, {"bugan", value, kLasting, "def"}, 4); }

void AdNuqi(Unit& unit, int count, int value) {
    // A dead unit must gain no buff here, because Battlefield counts a dead unit that holds one as
    // still in the fight.
    if (unit.IsAlive()) Stack(unit, count, {"nuqi", value, kLasting, "str"}, 4);
}

void AdDanqi(Unit& unit, int count, int turns) {
    constexpr int kCap = 4;
    const auto isWearingOff = [](const Buff& buff) { return buff.type == "danqi" && buff.time <= 3; };
    // Makes room by dropping layers with at most 3 turns left, latest first. With 3 held and 2
    // coming, one such layer goes and both new ones fit; if none is wearing off, Stack cuts the
    // new ones to the room there is.
    for (int excess = count + unit.CountBuffs("danqi") - kCap; excess > 0; --excess) {
        const auto last = std::find_if(unit.buffs.rbegin(), unit.buffs.rend(), isWearingOff);
        // base() points one past the element that a reverse iterator stands for, hence the step
        // back.
        if (last != unit.buffs.rend()) unit.buffs.erase(last.base() - 1);
    }
    Stack(unit, count, {"danqi", 75, turns, "str"}, kCap);
}

void NuqiClear(Unit& unit) { unit.RemoveAllBuffs("nuqi"); }

void AdStr(Unit& applier, int value, int turns) {
    // Reaches units with the same team code, the applier included, who gets the extra turn through
    // Give.
    for (Unit* unit : applier.field.LivingTeam(applier)) AdStr(applier, value, turns, *unit);
}

void AdYuanjun(Unit& applier, int value, int turns) {
    for (Unit* unit : applier.field.LivingTeam(applier)) AdZhengjun(value, turns, *unit);
}

void AdTongxin(Unit& applier, int value) {
    for (Unit* unit : applier.field.LivingTeamMates(applier)) {
        // Clears guixin as well as the old tongxin, so a mate loses that protection against Pochu
        // when the bond is renewed.
        DeTongxin(*unit);
        unit->buffs.emplace_back("tongxin", value, kLasting, "res");
    }
}

void DeTongxin(Unit& unit) {
    unit.RemoveAllBuffs("tongxin");
    unit.RemoveAllBuffs("guixin");
}

void Latiao(Unit& applier) {
    for (Unit* unit : applier.field.LivingTeam(applier)) unit->AtAd(Unit::kBarPush);
}

void AdJiuzhu(Unit& bodyguard) {
    // Old marks are cleared from all living mates first, so those set by an earlier bodyguard go
    // too. The new marks carry this bodyguard's position as their value.
    for (Unit* unit : bodyguard.field.LivingTeamMates(bodyguard)) Dejiuzhu(*unit);
    for (Unit* unit : GetMinHpList(bodyguard)) Adjiuzhu(*unit, bodyguard.poscode);
}

bool IsHasUpBuff(const Unit& unit) { return std::ranges::any_of(unit.buffs, IsUpBuff); }

void Qusan(Unit& applier, int chance, int attempts, Unit& target) {
    const bool friendly = applier.IsTeamMate(target);
    // Ends without further draws once the target holds no buffs. A successful attempt that finds
    // no matching buff removes nothing.
    for (int attempt = 0; attempt < attempts && !target.buffs.empty(); ++attempt) {
        // A certain dispel still takes its draw.
        const bool succeeds = friendly ? applier.field.Roll(100) : Overcomes(applier, chance, target);
        if (succeeds) RemoveFirst(target, friendly ? IsDebuff : IsUpBuff);
    }
}

int Pochu(Unit& applier, int attempts, Unit& target) {
    // tongxin can be broken here, though not by Qusan, unless the target holds guixin.
    const auto canBreak = [&](const Buff& buff) { return target.Holds("guixin") ? IsUpBuff(buff) : IsUpBuff2(buff); };
    int broken = 0;
    for (int attempt = 0; attempt < attempts && !target.buffs.empty(); ++attempt) {
        // The first attempt is certain and later ones succeed half the time. The draw stands
        // before the team test, so a friendly target still costs draws but loses nothing.
        if (!applier.field.Roll(attempt == 0 ? 100 : 50) || applier.IsTeamMate(target)) continue;
        if (RemoveFirst(target, canBreak)) ++broken;
    }
    return broken;
}

}  // namespace kw::simulation
