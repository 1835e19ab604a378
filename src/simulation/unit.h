#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/zhandou_wujiang.h"

namespace kw::simulation {

using core::Buff;
using core::ZhandouSkill;

class Battlefield;

/// A battle unit with the rules of its own state: action bar, buff list, troops and stratagem points.
struct Unit : core::ZhandouWujiang {
    /// How far a skill, a passive or a soul pushes an action bar.
    static constexpr int kBarPush = 300'000;
    static constexpr int kMostPoints = 3;

    Unit(Battlefield& field, core::ZhandouWujiang record) : ZhandouWujiang(std::move(record)), field(field) {}

    bool IsAlive() const { return status == std::string_view("normal"); }
    bool IsTeamMate(const Unit& other) const;
    bool HasSoul(std::string_view soul) const { return jianghun == soul; }
    /// Some rules know the passive by its variant, others by its name.
    bool HasPassive(std::string_view smalltype) const { return skill2.smalltype == smalltype; }
    bool HasPassiveNamed(std::string_view skillname) const { return skill2.skillname == skillname; }
    bool HasZhenlong() const { return HasPassiveNamed("真龙护体"); }

    int NeedTimeToAt() const;
    void AtChange(int time) { AtAd(std::int64_t{time} * GetSpd()); }
    /// Moves the bar either way; it saturates at the ends of its range.
    void AtAd(std::int64_t amount);
    /// Moves the bar back, but not below 0.
    void AtDe(int amount);

    bool Holds(std::string_view type) const { return GetBuffByType(type) != nullptr; }
    int CountBuffs(std::string_view type) const;
    /// The value of the first buff of that type, or 0.
    int BuffValue(std::string_view type) const;
    void RemoveFirstBuff(std::string_view type);
    /// Removes the last buff of that type.
    void RemoveBuff(std::string_view type);
    void RemoveAllBuffs(std::string_view type);
    int GetNuqiNum() const { return CountBuffs("nuqi"); }
    int GetBuganNum() const { return CountBuffs("bugan") + CountBuffs("zaiqi"); }

    bool IsBeChaofeng() const { return Holds("chaofeng"); }
    bool IsBeShuimian() const { return Holds("shuimian"); }
    bool IsBeXuanyun() const { return Holds("xuanyun"); }
    bool IsBeHunluan() const { return Holds("hunluan"); }
    bool Iskuilei() const { return Holds("taiping"); }
    /// Whether it may strike back.
    bool IsCanAttack() const { return IsAlive() && !IsBeShuimian() && !IsBeXuanyun(); }
    /// Whether it may choose its own action.
    bool IsCanAt() const { return IsCanAttack() && !IsBeChaofeng() && !IsBeHunluan() && !Iskuilei(); }
    int ChaofengPosc() const { return BuffValue("chaofeng"); }

    /// Moves the troops either way, keeping them between 0 and the maximum.
    void ChangeHp(std::int64_t amount);
    /// Takes troops and wakes the unit. When none are left it gives true, and the caller calls Dead.
    bool DeHp(int amount);
    /// Lowers the maximum, to 1 at least; true when that floor held it.
    bool DeHpmax(int amount);
    /// Whole fifths of the troops lost.
    int FifthsLost() const;
    void Dead();

    void CPUp(int points);
    void CPDown(int points);
    /// The points shown for the unit: its own on the computer's side, else its side's pool.
    int GetCp() const;
    /// Pays for the skill if it can.
    bool CanUseSkill(const ZhandouSkill& skill);

    /// The unit as a JSON object, for debugging.
    std::string ToString() const;

    Battlefield& field;

private:
    bool UsesFirstPool() const;
};

using Units = std::vector<Unit*>;

}  // namespace kw::simulation
