/*
 * Holds the arithmetic of arena tuning, with no user interface. A Tuning copies a general's bases,
 * points and sets, and changes only its own copy. The points and the set costs are drawn from two
 * separate budgets, both worked out afresh from what is chosen, so no running total can drift.
 * ValueText turns the choice into a bonus for display, and Argument into the text sent to the
 * server.
 */
#include "social/arena/tuning_rules.h"

#include <numeric>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/records/soul_tables.h"

namespace kw::social {
namespace {

using core::Wujiang;
using Kind = TunedAttribute::Kind;

constexpr int kAttributePoints = 66, kSetPoints = 6;

struct SetBonus {
    std::string_view attribute, set;
    int bonus;
};

// An attribute may have several entries, and their bonuses add up: attack with both of its sets
// gains 35 + 15 = 50.
constexpr SetBonus kSetBonuses[] = {
    {"攻击", "盘古", 35}, {"攻击", "幼麟", 15}, {"防御", "伏龙", 35}, {"防御", "玄武", 15}, {"兵力", "雏凤", 15},
    {"速度", "白虎", 25}, {"暴伤", "应龙", 40}, {"暴击", "麒麟", 12}, {"命中", "祝融", 20}, {"抵抗", "朱雀", 20}};

}  // namespace

// The place in this table is the index into bases_ and points_ and the order in Argument, so
// moving an entry would send points under another attribute. Only OfBase uses the last number.
const std::array<TunedAttribute, kTunedAttributeCount> kTunedAttributes{{
    {"pvpjhtzstr", "攻击", &Wujiang::str, &Wujiang::pvpstr, 25, 8, Kind::OfBase, 656},
    {"pvpjhtzdef", "防御", &Wujiang::def, &Wujiang::pvpdef, 30, 8, Kind::OfBase, 164},
    {"pvpjhtzhp", "兵力", &Wujiang::hp, &Wujiang::pvphp, 33, 8, Kind::OfBase, 2564},
    {"pvpjhtzspd", "速度", &Wujiang::spd, &Wujiang::pvpspd, 22, 6, Kind::Flat},
    {"pvpjhtzcrt", "暴击", &Wujiang::crt, &Wujiang::pvpcrt, 15, 6, Kind::Percentage},
    {"pvpjhtzcrtd", "暴伤", &Wujiang::crtd, &Wujiang::pvpcrtd, 28, 8, Kind::Percentage},
    {"pvpjhtzhit", "命中", &Wujiang::hit, &Wujiang::pvphit, 11, 8, Kind::Percentage},
    {"pvpjhtzresist", "抵抗", &Wujiang::resist, &Wujiang::pvpresist, 11, 8, Kind::Percentage},
}};

// A name that is not in the table costs 2.
int GetJhNeedP(std::string_view jhtype) {
    const auto* set = FindRow(core::jianghuninfos, &core::SoulSet::type, jhtype);
    return set ? set->pieces : 2;
}

Tuning::Tuning(const Wujiang& general) : generalId_(general.id), sets_(general.pvpjianghun) {
    for (int attribute = 0; attribute < kTunedAttributeCount; ++attribute) {
        bases_[attribute] = general.*kTunedAttributes[attribute].base;
        points_[attribute] = general.*kTunedAttributes[attribute].points;
    }
}

int Tuning::PointsLeft() const { return kAttributePoints - std::reduce(points_.begin(), points_.end()); }

// With a limit of 25, 20 points placed and 3 left, a large `most` adds min(5, 3) = 3. The outer
// max keeps stored points beyond the limit or budget from turning a spend into a loss.
void Tuning::Spend(int attribute, int most) {
    const int room = kTunedAttributes[attribute].limit - points_[attribute];
    points_[attribute] += std::max(std::min({most, room, PointsLeft()}), 0);
}

// Takes the smaller of the placed points and `most`, so the result cannot fall below zero. `most`
// must not be negative, as std::clamp needs ordered bounds.
void Tuning::Refund(int attribute, int most) { points_[attribute] -= std::clamp(points_[attribute], 0, most); }

bool Tuning::IsAtLimit(int attribute) const { return points_[attribute] >= kTunedAttributes[attribute].limit; }

int Tuning::SetPointsLeft() const {
    int left = kSetPoints;
    for (const std::string& set : SplitNonEmpty(sets_, ' ')) left -= GetJhNeedP(set);
    return left;
}

// A set that costs exactly what is left is accepted. The space goes only between names, as the
// other methods split at it.
void Tuning::PvpJhChoose(std::string_view jhtype) {
    if (SetPointsLeft() < GetJhNeedP(jhtype)) return;
    if (!sets_.empty()) sets_ += ' ';
    sets_ += jhtype;
}

// For a base attack of 1000, 10 points and the set 盘古 give 10 * 8 + 35 = 115 percent, so 1150 +
// 656 = 1806. Multiplying before dividing by 100 keeps the whole-number result from losing the
// percentage. The fixed part is added even when no points are placed.
int Tuning::GetShuxingPointNum(int attribute) const {
    const TunedAttribute& rule = kTunedAttributes[attribute];
    const Fields chosen(sets_, ' ');
    int bonus = points_[attribute] * rule.perPoint;
    for (const SetBonus& each : kSetBonuses) {
        if (each.attribute == rule.name && IsIn(each.set, chosen)) bonus += each.bonus;
    }
    return rule.kind == Kind::OfBase ? bonus * bases_[attribute] / 100 + rule.fixedPart : bonus;
}

std::string Tuning::ValueText(int attribute) const {
    const bool percentage = kTunedAttributes[attribute].kind == Kind::Percentage;
    return fmt::format("{}+{}{}", bases_[attribute], GetShuxingPointNum(attribute), percentage ? "%" : "");
}

// For id 12 with 10 points in attack and the set 盘古 this gives "12,10,0,0,0,0,0,0,0,盘古". The sets
// come last and are parted by spaces, so they fill a single field.
std::string Tuning::Argument() const { return fmt::format("{},{},{}", generalId_, Join(points_, ","), sets_); }

}  // namespace kw::social
