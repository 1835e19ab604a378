/*
 * Holds the units of a battle and answers who is on which side, who acts next and whether the
 * fight is over. roster_ owns the units, while wujiangs lists pointers to those still taking part,
 * and its order settles ties. Rolls and picks draw from the one shared random source, so adding or
 * dropping a draw shifts the results after it. Record turns the current state into text for
 * playback.
 */
#include "simulation/battlefield.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/lookup.h"
#include "platform/random.h"

namespace kw::simulation {
namespace {

/// A dead unit that holds a buff is about to rise again, and so still counts.
template <class Test>
bool HasMember(const Units& units, Test belongs) {
    return std::ranges::any_of(
        units, [&](const Unit* unit) { return belongs(*unit) && (unit->IsAlive() || !unit->buffs.empty()); });
}

void AppendNumber(std::string& text, int number, char after) {
    const fmt::format_int digits(number);
    text.append(digits.data(), digits.size()).push_back(after);
}

}  // namespace

Unit& Battlefield::Add(core::ZhandouWujiang record) {
    // A deque doesn't move its elements when it grows at the end, so the pointers in wujiangs stay
    // good.
    return *wujiangs.emplace_back(&roster_.emplace_back(*this, std::move(record)));
}

Unit* Battlefield::GetWJByPoscode(int code) const { return FindRecord(wujiangs, &Unit::poscode, code); }

void Battlefield::RemoveZWJByCode(int code) { std::erase(wujiangs, GetWJByPoscode(code)); }

Units Battlefield::LivingTeamMates(const Unit& unit) const {
    return Select([&](const Unit& other) { return other.IsAlive() && unit.IsTeamMate(other); });
}

Units Battlefield::OtherLivingTeamMates(const Unit& unit) const {
    Units units = LivingTeamMates(unit);
    std::erase(units, &unit);
    return units;
}

Units Battlefield::LivingTeam(const Unit& unit) const {
    return Select([&](const Unit& other) { return other.IsAlive() && other.teamcode == unit.teamcode; });
}

// A chance of 100 or more succeeds and one of 0 or less fails, yet both use up a draw.
bool Battlefield::Roll(int percent) { return random_.Range(0, 100) < percent; }

Unit* Battlefield::Pick(const Units& units) {
    return units.empty() ? nullptr : units[random_.Range(0, static_cast<int>(units.size()))];
}

Unit* Battlefield::GetNextZW() const {
    Unit* top = ElementOr(wujiangs, 0);
    for (Unit* unit : wujiangs) {
        // The strict comparison leaves a tie with the unit earlier in the list.
        if (unit->IsAlive() && unit->atbar > top->atbar) top = unit;
    }
    return top;
}

void Battlefield::AtToFirst(Unit& unit) const {
    const Unit* top = GetNextZW();
    const int highest = top ? top->atbar : 0;
    // When the highest bar is below full, a full bar is enough to lead. Otherwise the unit matches
    // the highest and gets one more point, since on a tie the list order would decide.
    unit.atbar = std::max(highest, Unit::kFullBar);
    if (highest >= Unit::kFullBar) unit.AtAd(1);
}

bool Battlefield::isOver() const {
    // In "pve" the sides are split by IsEnemySide; in other kinds only team codes 1 and 2 count.
    if (IsPve()) return !HasTeamcode10Member() || !HasTeamcodeu10Member();
    return !HasTeamcode1Member() || !HasTeamcode2Member();
}

bool Battlefield::HasTeamcode10Member() const {
    return HasMember(wujiangs, [](const Unit& unit) { return unit.IsEnemySide(); });
}

bool Battlefield::HasTeamcodeu10Member() const {
    return HasMember(wujiangs, [](const Unit& unit) { return !unit.IsEnemySide(); });
}

bool Battlefield::HasTeamcode1Member() const {
    return HasMember(wujiangs, [](const Unit& unit) { return unit.teamcode == 1; });
}

bool Battlefield::HasTeamcode2Member() const {
    return HasMember(wujiangs, [](const Unit& unit) { return unit.teamcode == 2; });
}

void Battlefield::Record(std::string_view type, const Unit& actor, std::string_view skname, std::string effects) {
    core::ZhandouAction action;
    action.skname = skname;
    action.type = type;
    action.aposcode = actor.poscode;
    action.bposanddmgandres = std::move(effects);
    // Bars and status are read here, so make the changes that the record should show before
    // calling Record.
    action.at = BarsText();
    action.status = StatusText(actor);
    AddZhandouAction(std::move(action));
}

std::string Battlefield::BarsText() const {
    std::string text;
    // sizeof counts the literal's closing null, which makes room for the separator: 11 bytes a
    // unit.
    text.reserve(wujiangs.size() * sizeof "12+1000000");
    for (const Unit* unit : wujiangs) {
        AppendNumber(text, unit->poscode, '+');
        AppendNumber(text, unit->atbar, '|');
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::string Battlefield::StatusText(const Unit& actor) const {
    // Gives GetCp, cp and then the units, as in "3_2_1|…_4|…", where 1 and 4 are positions
    // followed by their buffs.
    std::string text = fmt::format("{}_{}", actor.GetCp(), actor.cp);
    for (const Unit* unit : wujiangs) {
        text += '_';
        AppendNumber(text, unit->poscode, '|');
        unit->AppendBuffsTo(text);
    }
    return text;
}

}  // namespace kw::simulation
