/*
 * Keeps one battle unit's own state in bounds: action bar, buffs, troops and stratagem points. A
 * buff type may stand in the list several times, and some rules count the entries while others
 * read the first, so removing one entry matters. Whoever takes troops with DeHp must call Dead
 * when it gives true.
 */
#include "simulation/unit.h"

#include <algorithm>
#include <ranges>

#include "base/numbers.h"
#include "simulation/battlefield.h"

namespace kw::simulation {
namespace {

constexpr int kMarksToRiseAgain = 4;

int Saturate(std::int64_t value) { return Truncate(static_cast<double>(value)); }

}  // namespace

bool Unit::IsTeamMate(const Unit& other) const { return ZhandouWujiang::IsTeamMate(other, field.screenKind); }

int Unit::NeedTimeToAt() const {
    return atbar >= kFullBar ? 0 : Saturate(Divide64(std::int64_t{kFullBar} - atbar, spd));
}

void Unit::AtAd(std::int64_t amount) { atbar = Saturate(atbar + amount); }

void Unit::AtDe(int amount) { atbar = std::max(Saturate(std::int64_t{atbar} - amount), 0); }

int Unit::CountBuffs(std::string_view type) const {
    return static_cast<int>(std::ranges::count(buffs, type, &Buff::type));
}

int Unit::BuffValue(std::string_view type) const {
    const Buff* buff = GetBuffByType(type);
    return buff ? buff->str : 0;
}

void Unit::RemoveFirstBuff(std::string_view type) {
    const auto first = std::ranges::find(buffs, type, &Buff::type);
    if (first != buffs.end()) buffs.erase(first);
}

void Unit::RemoveBuff(std::string_view type) {
    const auto last = std::ranges::find(buffs.rbegin(), buffs.rend(), type, &Buff::type);
    // base() points one past the element found, hence the step back: in the list a, b, a it erases
    // index 2.
    if (last != buffs.rend()) buffs.erase(last.base() - 1);
}

void Unit::RemoveAllBuffs(std::string_view type) {
    std::erase_if(buffs, [&](const Buff& buff) { return buff.type == type; });
}

void Unit::ChangeHp(std::int64_t amount) { hpnow = std::max(std::min(Saturate(hpnow + amount), hpmaxnow), 0); }

bool Unit::DeHp(int amount) {
    RemoveBuff("shuimian");
    // Compared before the loss: 300 troops hit for 300 fall, hit for 299 they keep 1.
    const bool fell = amount >= hpnow;
    ChangeHp(-std::int64_t{amount});
    return fell;
}

bool Unit::DeHpmax(int amount) {
    const int left = hpmaxnow - amount;
    hpmaxnow = std::max(left, 1);
    return left <= 0;
}

// With 350 of 1000 left, 65 percent is lost, and 65 / 20 gives 3.
int Unit::FifthsLost() const { return Divide((hpmaxnow - hpnow) * 100, hpmaxnow) / 20; }

void Unit::Dead() {
    // Must run before the buffs are cleared, because Holds("guixin") reads this unit's own list.
    for (Unit* other : field.wujiangs) {
        if (other->IsBeChaofeng() && other->ChaofengPosc() == poscode) other->RemoveBuff("chaofeng");
        if (!IsTeamMate(*other)) continue;
        if (Holds("guixin")) other->RemoveBuff("tongxin");
        if (HasPassiveNamed("救主")) other->RemoveBuff("jiuzhu");
    }
    status = "dead";
    // Counted before the clear wipes the marks. The match is exact: 4 leave a "fuhuo" buff, 3 or 5
    // leave none.
    const bool risesAgain = GetBuganNum() == kMarksToRiseAgain;
    buffs.clear();
    if (risesAgain) buffs.emplace_back("fuhuo", 1, 1, "def");
    if (poscode == 11 || poscode == 12) field.RemoveZWJByCode(poscode);
}

bool Unit::UsesFirstPool() const { return field.IsPve() || teamcode == 1; }

void Unit::CPUp(int points) {
    if (!IsEnemySide()) UsesFirstPool() ? field.AdTeamCp1(points) : field.AdTeamCp2(points);
    // In the first pool a gain of 1 also raises the unit's own points, up to 3; a gain of 2 goes
    // to the pool alone.
    if (IsEnemySide() || (UsesFirstPool() && points <= 1)) cp = std::min(cp + points, kMostPoints);
}

void Unit::CPDown(int points) {
    if (!IsEnemySide()) UsesFirstPool() ? field.DeTeamCp1(points) : field.DeTeamCp2(points);
    if (IsEnemySide() || (UsesFirstPool() && points <= 1)) cp = std::max(cp - points, 0);
}

int Unit::GetCp() const {
    if (IsEnemySide()) return cp;
    return UsesFirstPool() ? field.team1cp : field.team2cp;
}

// Both prices are checked before either is paid, so a refusal costs nothing. On the player's side
// needcd comes from the unit's own points and needcp from the pool.
bool Unit::CanUseSkill(const ZhandouSkill& skill) {
    if (IsEnemySide()) {
        if (cp < skill.needcp) return false;
        cp -= skill.needcp;
        return true;
    }
    if (!field.IsPve() || cp < skill.needcd || field.team1cp < skill.needcp) return false;
    cp -= skill.needcd;
    field.DeTeamCp1(skill.needcp);
    return true;
}

}  // namespace kw::simulation
