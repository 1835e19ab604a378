#include <fmt/format.h>

#include <set>

#include "base/lookup.h"
#include "simulation/battlefield.h"
#include "simulation/buffs.h"
#include "simulation/turn.h"

namespace kw::simulation {
namespace {

constexpr int kOpeningPoints = 3;

/// A bonus for the first unit that claims it, and for the first after that which is not its teammate.
class OncePerSide {
public:
    bool Claim(const Unit& unit) {
        if (second_ || (first_ && first_->IsTeamMate(unit))) return false;
        (first_ ? second_ : first_) = &unit;
        return true;
    }

    /// "position+soul" of the two, joined by '|'.
    std::string Text() const { return Entry(first_) + '|' + Entry(second_); }

private:
    static std::string Entry(const Unit* unit) {
        return unit ? fmt::format("{}+{}", unit->poscode, unit->jianghun) : "";
    }

    const Unit* first_ = nullptr;
    const Unit* second_ = nullptr;
};

/// Whether this is the first bodyguard of side 1 or of side 2.
bool ClaimGuard(std::set<int>& unguardedSides, const Unit& unit) {
    const int pveSide = unit.IsEnemySide() ? 2 : 1;
    return unguardedSides.erase(unit.field.IsPve() ? pveSide : unit.teamcode) > 0;
}

bool StartsCharged(const ZhandouSkill& special) {
    return IsOneOf(special.smalltype, "strover", "2duann50over") ||
           (!special.skillname.empty() && special.smalltype.ends_with('!'));
}

}  // namespace

void OpenBattle(Battlefield& field, const Unit& first) {
    std::set<int> unguardedSides{1, 2};
    OncePerSide shanmou, youlin, nvwa;
    for (Unit* unit : field.wujiangs) {
        if (unit->HasPassiveNamed("救主") && ClaimGuard(unguardedSides, *unit)) AdJiuzhu(*unit);
        if (unit->HasPassiveNamed("识破")) AdShipo(*unit, 1, false);
        if (StartsCharged(unit->skillsp)) unit->cp = Unit::kMostPoints;
        if (unit->HasPassive("shanmou") && shanmou.Claim(*unit)) unit->CPUp(kOpeningPoints);
        if (unit->HasSoul("幼麟") && youlin.Claim(*unit)) unit->CPUp(kOpeningPoints);
        if (unit->HasSoul("女娲") && nvwa.Claim(*unit)) {
            for (Unit* mate : field.LivingTeamMates(*unit)) DizangDun(*unit, *mate);
        }
    }
    field.Record("gamestart", first, "", youlin.Text() + '|' + nvwa.Text());
}

}  // namespace kw::simulation
