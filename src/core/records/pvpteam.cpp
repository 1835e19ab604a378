/*
 * Reads an arena room and answers questions about its draft. The constructor fills both line-ups,
 * and `currentindex` picks a row of the step table that says whose positions are open. The lookups
 * combine that row with the ids already placed to tell free, open and fixed positions apart. The
 * fights come separately, through the two methods at the end.
 */
#include "core/records/pvpteam.h"

#include "base/fields.h"
#include "base/lookup.h"

namespace kw::core {
namespace {

struct PickStep {
    int side, firstPosition, lastPosition;
};

// The row number is the draft step. Together the rows open each side's five positions once: side 1
// takes 0, then 1-2, then 3-4, and side 2 takes 0-1, then 2-3, then 4.
constexpr std::array<PickStep, Pvpteam::kBanStep> kPickSteps{
    {{1, 0, 0}, {2, 0, 1}, {1, 1, 2}, {2, 2, 3}, {1, 3, 4}, {2, 4, 4}}};

/// Five items, each "name+profession+catalogue id" or empty.
void ReadLineUp(const Fields& items, int first, Pvpteam::LineUp& names, Pvpteam::LineUp& professions,
                Pvpteam::LineUp& ids) {
    for (int position = 0; position < Pvpteam::kLineUpSize; ++position) {
        // The strings of an empty item stay empty, and an empty id is what marks a free position
        // later.
        if (items.View(first + position).empty()) continue;
        const Fields general = items.Cut(first + position, '+');
        names[position] = general.Text(0);
        professions[position] = general.Text(1);
        ids[position] = general.Text(2);
    }
}

}  // namespace

Pvpteam::Pvpteam(std::string_view text) {
    const Fields items(text, '_');
    teammateuids = {items.Text(0), items.Text(1)};
    teammatestatus = {items.Int(2), items.Int(3)};
    nicknames = {items.Text(4), items.Text(5)};
    teammatelv = {items.Int(6), items.Int(7)};
    currentindex = items.Int(8);
    teamstatus = items.Text(9);
    waitTime = items.Int(10);
    teammatehelpids = {items.Text(11), items.Text(12)};
    teammatebanids = {items.Text(13), items.Text(14)};
    ReadLineUp(items, 15, teammatewujiangs1name, teammatewujiangs1pro, teammatewujiangs1id);
    ReadLineUp(items, 20, teammatewujiangs2name, teammatewujiangs2pro, teammatewujiangs2id);
}

bool Pvpteam::isguanzhan(std::string_view playerId) const { return !IsIn(playerId, teammateuids); }

bool Pvpteam::IsBeingPicked(int side, int position) const {
    // Steps from `kBanStep` on have no row, so no position is open and every placed general counts
    // as fixed.
    const PickStep* step = ElementAt(kPickSteps, currentindex);
    return step && step->side == side && position >= step->firstPosition && position <= step->lastPosition;
}

int Pvpteam::GetNextPos(std::string_view playerId) const {
    const int side = GetTeamCode(playerId);
    for (int position = 0; position < kLineUpSize; ++position) {
        // In step 3 side 2 fills positions 2 and 3: with 2 taken the answer is 3, with both taken
        // -1. The side whose turn it is not gets -1 too.
        if (IsBeingPicked(side, position) && Ids(side)[position].empty()) return position;
    }
    return -1;
}

int Pvpteam::GetCurrentPos(std::string_view wjid) const {
    // An empty id would match the first free position.
    if (wjid.empty()) return -1;
    for (const int side : {1, 2}) {
        for (int position = 0; position < kLineUpSize; ++position) {
            if (Ids(side)[position] == wjid) return position;
        }
    }
    return -1;
}

bool Pvpteam::IsXuandingWujiang(std::string_view wjid) const {
    if (wjid.empty()) return false;
    for (const int side : {1, 2}) {
        for (int position = 0; position < kLineUpSize; ++position) {
            // In step 3 a general at position 1 of side 2 is fixed, while one at position 2 can
            // still change.
            if (Ids(side)[position] == wjid && !IsBeingPicked(side, position)) return true;
        }
    }
    return false;
}

void Pvpteam::GetAllActions(std::string_view para) { allactions = Split(para, '='); }

void Pvpteam::GetAllInits(std::string_view para) {
    allinits = Split(para, '=');
    // The start texts are there now, so showing begins with the first fight.
    index = 0;
}

}  // namespace kw::core
