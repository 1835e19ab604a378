/*
 * Turns the text of a battle into postings: each unit with its place on the screen, its side and
 * the way it looks. Opening and joining units go through the same reader, so both follow the same
 * rule for turning the field round.
 */
#include "battle/playback/match.h"

namespace kw::battle {
namespace {

std::vector<Posting> ReadUnits(const Match& match, const Fields& fields, int first, bool turnedRound) {
    std::vector<Posting> postings;
    for (int index = first; index < fields.Count(); ++index) {
        if (fields.View(index).empty()) continue;
        core::ZhandouWujiang unit(fields.View(index));
        if (unit.poscode < 1 || unit.poscode > (turnedRound ? kLastOrdinaryPosition : kLastPosition)) continue;
        // Turning round swaps the halves: position 1 goes to place 5 and position 6 to place 0.
        // Otherwise position 11 becomes place 10.
        const int place = turnedRound ? (unit.poscode - 1 + kPlacesPerSide) % kLastOrdinaryPosition : unit.poscode - 1;
        const bool viewersSide = turnedRound ? unit.teamcode == 2 : match.IsOnFirstSide(unit);
        const bool facesRight = match.FacesRight(unit, turnedRound);
        // Moves the unit last, since its place, side and facing are read from it above.
        postings.push_back({std::move(unit), place, viewersSide, facesRight});
    }
    return postings;
}

}  // namespace

Match::Match(std::string_view startText) {
    const Fields fields(startText, '_');
    teamcode = fields.Int(0);
    kind = &KindOf(fields.View(1));
}

std::vector<Posting> Match::OpeningUnits(std::string_view startText) const {
    if (kind->name.empty()) return {};
    return ReadUnits(*this, Fields(startText, '_'), kind->FirstUnitField(), Has(kViewerOnLeft) && teamcode != 1);
}

std::vector<Posting> Match::JoiningUnits(std::string_view units) const {
    if (!Has(kReinforced)) return {};
    return ReadUnits(*this, Fields(units, '_'), 0, Has(kViewerOnLeft) && teamcode != 1);
}

bool Match::IsOnSideOf(const core::ZhandouWujiang& unit, int team) const {
    // Against the computer the team asked for plays no part.
    return Has(kAgainstComputer) ? !unit.IsEnemySide() : unit.teamcode == team;
}

bool Match::FacesRight(const core::ZhandouWujiang& unit, bool turnedRound) const {
    if (turnedRound) return unit.teamcode != 1;
    return unit.teamcode == 1 || (Has(kAgainstComputer) && !unit.IsEnemySide());
}

}  // namespace kw::battle
