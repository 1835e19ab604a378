/*
 * Turns a battle unit into text and back, builds map enemies from two lookup tables, and answers
 * side, troop and buff questions during a battle. Reading and writing share one order: 23 head
 * fields joined by '+', then four skills and the buffs parted by '|'. ReadHead and ZdwjToString
 * hold the two halves of that order, so a field moved in one must move in the other.
 */
#include "core/records/zhandou_wujiang.h"

#include <fmt/format.h>

#include <cmath>

#include "base/lookup.h"

namespace kw::core {
namespace {

/// In these kinds of battle, several teams can share a side.
constexpr std::string_view kKindsAgainstComputer[] = {"pve",          "tve",    "xieli",        "pveboss",  "pvebagua",
                                                      "lianmengzhan", "zhanqi", "pveyuanzheng", "pvezhanyi"};

// The enemy table holds the stats of level 60; each level multiplies them by these.
constexpr int kTableLevel = 60;
constexpr float kTroopsGrowth = 1.041f;
constexpr float kAttackGrowth = 1.0528f;
constexpr float kDefenceGrowth = 1.0305f;

// Divides by the growth once for each level below 60, and by a further 1.1 at every level. With
// 1100 troops in the table, level 60 gives about 1000 and level 50 gives 1100 / 1.041^10 / 1.1,
// about 669. Above level 60 the exponent turns negative and the value rises.
int ScaleToLevel(int value, float growth, int level) {
    return Truncate(static_cast<float>(value) / std::pow(growth, static_cast<float>(kTableLevel - level)) / 1.1f);
}

/// Speed, critical rate and damage, hit and resistance stand in this order in every text that has them.
void ReadRates(ZhandouWujiang& unit, const Fields& fields, int first) {
    // The five fields start at 11 in a unit's head, at 5 in an enemy's table line and at 6 in a
    // stat update.
    unit.spd = fields.Int(first);
    unit.crt = fields.Int(first + 1);
    unit.crtd = fields.Int(first + 2);
    unit.hit = fields.Int(first + 3);
    unit.resist = fields.Int(first + 4);
}

}  // namespace

ZhandouWujiang::ZhandouWujiang(std::string_view info) {
    const Fields parts(info, '|');
    // Head, four skills and the place where the buffs begin. A unit without buffs is still written
    // with the '|' after its fourth skill.
    parts.Require(6);
    ReadHead(parts.Cut(0, '+'));
    skill1 = ZhandouSkill(parts.View(1));
    skill2 = ZhandouSkill(parts.View(2));
    skill3 = ZhandouSkill(parts.View(3));
    skillsp = ZhandouSkill(parts.View(4));
    buffs = ReadBuffs(parts, 5);
}

void ZhandouWujiang::ReadHead(const Fields& head) {
    teamcode = head.Int(0);
    poscode = head.Int(1);
    atbar = head.Int(2);
    status = head.Text(3);
    name = head.Text(4);
    isJuexing = head.Int(5);
    str = head.Int(6);
    def = head.Int(7);
    hp = head.Int(8);
    hpmaxnow = head.Int(9);
    hpnow = head.Int(10);
    ReadRates(*this, head, 11);
    jianghun = head.Text(16);
    cp = head.Int(17);
    id = head.Text(18);
    pro = head.Text(19);
    zhenying = head.Text(20);
    jianghuntexiao = head.Text(21);
    zhuanjingtexiao = head.Text(22);
    // ZdwjToString stops at field 22, so a unit read back from its own text keeps the defaults of
    // both members.
    if (head.Has(28)) isboss = head.View(28) == "1";
    if (head.Has(29)) icon = head.Text(29);
}

ZhandouWujiang::ZhandouWujiang(std::string_view description, const EnemyTables& tables) {
    const Fields fields(description, ',');
    name = fields.Text(0);
    const int level = fields.Int(2);
    const std::string enemyinfo = tables.enemyinfo(fields.View(1));
    const Fields line(enemyinfo, ',');
    jianghun = line.Text(1);
    // The three troop values start equal, so the enemy enters at full strength.
    hp = hpmaxnow = hpnow = ScaleToLevel(line.Int(2), kTroopsGrowth, level);
    str = ScaleToLevel(line.Int(3), kAttackGrowth, level);
    def = ScaleToLevel(line.Int(4), kDefenceGrowth, level);
    ReadRates(*this, line, 5);
    skill1 = ZhandouSkill(tables.skillinfo(line.View(10)));
    skill2 = ZhandouSkill(tables.skillinfo(line.View(11)));
    skill3 = ZhandouSkill(tables.skillinfo(line.View(12)));
    skillsp = ZhandouSkill(tables.skillinfo(line.View(13)));
}

std::string ZhandouWujiang::ZdwjToString() const {
    std::string text = fmt::format("{}+{}+{}+{}+{}+{}+", teamcode, poscode, atbar, status, name, isJuexing);
    text += fmt::format("{}+{}+{}+{}+{}+{}+{}+{}+{}+{}+", str, def, hp, hpmaxnow, hpnow, spd, crt, crtd, hit, resist);
    text += fmt::format("{}+{}+{}+{}+{}+{}+{}|", jianghun, cp, id, pro, zhenying, jianghuntexiao, zhuanjingtexiao);
    // Each skill brings its own closing '|', so the buffs can follow directly.
    for (const ZhandouSkill* skill : {&skill1, &skill2, &skill3, &skillsp}) text += skill->SkillToString() + '|';
    AppendBuffsTo(text);
    return text;
}

std::string ZhandouWujiang::BuffsToString() const {
    std::string text;
    AppendBuffsTo(text);
    return text;
}

void ZhandouWujiang::AppendBuffsTo(std::string& text) const {
    for (const Buff& buff : buffs) {
        // Comparing addresses finds the first buff. A test for an empty text would fail here,
        // because ZdwjToString passes one that already holds the head and the skills.
        if (&buff != &buffs.front()) text += '|';
        buff.AppendTo(text);
    }
}

// Fields 0, 4 and 5 are skipped, and `hpmaxnow` and `hpnow` stay as they were: only the starting
// maximum changes.
void ZhandouWujiang::UpdateShuxing(std::string_view stats) {
    const Fields fields(stats, '+');
    fields.Require(11);
    str = fields.Int(1);
    def = fields.Int(2);
    hp = fields.Int(3);
    ReadRates(*this, fields, 6);
}

// In the listed kinds, teams 1 and 2 are mates while 1 and 10 are foes; in any other kind, only an
// equal team code makes a mate.
bool ZhandouWujiang::IsTeamMate(const ZhandouWujiang& other, std::string_view zhandoutype) const {
    if (teamcode == other.teamcode) return true;
    return IsEnemySide() == other.IsEnemySide() && IsIn(zhandoutype, kKindsAgainstComputer);
}

int ZhandouWujiang::AdHp(int amount) {
    const int before = hpnow;
    // The sum is taken in 64 bits so that a huge amount cannot overflow before the cap applies.
    // With 900 of 1000 troops, adding 250 stops at 1000 and returns 100.
    hpnow = static_cast<int>(std::min<std::int64_t>(std::int64_t{hpnow} + amount, hpmaxnow));
    return hpnow - before;
}

const Buff* ZhandouWujiang::GetBuffByType(std::string_view type) const { return FindRow(buffs, &Buff::type, type); }

std::string UnitsToString(const Records<ZhandouWujiang>& units) {
    std::string text;
    for (const auto& unit : units) {
        // An empty text can only mean the first unit, since every unit string contains at least
        // its separators.
        if (!text.empty()) text += '_';
        text += unit->ZdwjToString();
    }
    return text;
}

}  // namespace kw::core
