#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/zhandou_action.h"
#include "simulation/unit.h"

namespace kw::platform {
class Random;
}

namespace kw::simulation {

/// What every rule of a battle works on: the units, the stratagem pools, the dice and the records.
class Battlefield {
public:
    explicit Battlefield(platform::Random& random, std::string screenKind = "pve")
        : screenKind(std::move(screenKind)), random_(random) {}
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;

    /// The unit stays valid even after it has left `wujiangs`.
    Unit& Add(core::ZhandouWujiang record);
    Unit* GetWJByPoscode(int code) const;
    void RemoveZWJByCode(int code);

    /// The units that pass the test, in list order.
    template <class Test>
    Units Select(Test test) const {
        Units units;
        units.reserve(wujiangs.size());
        for (Unit* unit : wujiangs) {
            if (test(*unit)) units.push_back(unit);
        }
        return units;
    }
    /// The living on that unit's side, itself included.
    Units LivingTeamMates(const Unit& unit) const;
    Units OtherLivingTeamMates(const Unit& unit) const;
    /// The living with that unit's very team code, itself included.
    Units LivingTeam(const Unit& unit) const;

    /// One draw from 0 to 99; true when it is below the chance.
    bool Roll(int percent);
    /// One draw among the units; no draw, and null, when there are none.
    Unit* Pick(const Units& units);

    /// The first of the living units with the highest bar.
    Unit* GetNextZW() const;
    /// Gives the unit the next turn.
    void AtToFirst(Unit& unit) const;

    bool IsPve() const { return zhandoutype == std::string_view("pve"); }
    bool isOver() const;
    bool IsVic() const { return IsPve() && !HasTeamcode10Member(); }
    bool HasTeamcode10Member() const;
    bool HasTeamcodeu10Member() const;
    bool HasTeamcode1Member() const;
    bool HasTeamcode2Member() const;

    void AdTeamCp1(int points) { team1cp = std::min(team1cp + points, kFullPool); }
    void AdTeamCp2(int points) { team2cp = std::min(team2cp + points, kFullPool); }
    void DeTeamCp1(int points) { team1cp = std::max(team1cp - points, 0); }
    void DeTeamCp2(int points) { team2cp = std::max(team2cp - points, 0); }

    void AddZhandouAction(core::ZhandouAction action) { actionlists.push_back(std::move(action)); }
    /// Appends a record that carries the bars, points and buffs as they stand now.
    void Record(std::string_view type, const Unit& actor, std::string_view skname = "", std::string effects = "");
    /// "position+bar|…" of every unit.
    std::string BarsText() const;

    /// In start-text order, which decides every tie.
    Units wujiangs;
    /// The records since the start or the last manual choice.
    std::vector<core::ZhandouAction> actionlists;
    int team1cp = 0;
    int team2cp = 0;
    /// The engine's own kind of battle, which decides targets, pools and the end.
    std::string zhandoutype = "pve";
    /// The battle screen's kind, which decides who is whose teammate.
    std::string screenKind;

    /// Skill uses that have begun and not ended, and all those that the outermost of them has set off.
    int openSkillUses = 0;
    int chainedSkillUses = 0;

private:
    static constexpr int kFullPool = 8;

    std::string StatusText(const Unit& actor) const;

    platform::Random& random_;
    std::deque<Unit> roster_;
};

}  // namespace kw::simulation
