#pragma once

#include <string_view>
#include <vector>

#include "battle/playback/battle_kinds.h"
#include "core/records/zhandou_wujiang.h"

namespace kw::battle {

constexpr int kPlacesPerSide = 5;
constexpr int kBossPosition = 6;
/// Each side has one more place, for a unit that is summoned.
constexpr int kLastOrdinaryPosition = 10, kLastPosition = 12;

/// A unit and where it stands on the screen.
struct Posting {
    core::ZhandouWujiang unit;
    /// 0 to 4 and 10 at the left, 5 to 9 and 11 at the right.
    int place = 0;
    bool viewersSide = false;
    /// It looks to the right of the field.
    bool facesRight = false;
};

/// The battle on the screen: its kind, whose side the viewer is on, and his stratagem points.
struct Match {
    Match() = default;
    /// Reads the head of "team code_kind_…".
    explicit Match(std::string_view startText);

    bool Has(KindTrait trait) const { return kind->Has(trait); }
    bool Is(std::string_view name) const { return kind->name == name; }

    /// The units of the start text, and those that join later. A unit without a place is left out.
    std::vector<Posting> OpeningUnits(std::string_view startText) const;
    std::vector<Posting> JoiningUnits(std::string_view units) const;

    /// Whether the unit fights on the side of that team.
    bool IsOnSideOf(const core::ZhandouWujiang& unit, int team) const;
    /// The same for the team that owns the left of the field when it is not turned round.
    bool IsOnFirstSide(const core::ZhandouWujiang& unit) const { return IsOnSideOf(unit, 1); }
    /// Team 1 faces right, and against the computer every unit below team 10 does; on a field that is turned round
    /// it is the other way about.
    bool FacesRight(const core::ZhandouWujiang& unit, bool turnedRound) const;

    const BattleKind* kind = &KindOf("");
    int teamcode = 0;
    int cpower = 0;
};

}  // namespace kw::battle
