/*
 * Splits a garrison record at '_' into two numbers, the opponents and a closing text, then looks
 * into the opponents' own '+' fields to tell whether the fights on show are over.
 */
#include "core/records/userzhudi.h"

#include <algorithm>
#include <ranges>

#include "base/fields.h"
#include "base/lookup.h"

namespace kw::core {
namespace {

constexpr int kOpponentsShown = 9;
constexpr int kFightStateField = 4;

bool IsFought(const std::string& opponent) {
    const Fields fields(opponent, '+');
    return fields.Has(kFightStateField) && IsOneOf(fields.View(kFightStateField), "1", "2");
}

}  // namespace

Userzhudi::Userzhudi(std::string_view info) {
    const Fields fields(info, '_');
    fields.ReadFrom(0, jiponum, point);
    zhudienemys = Split(fields.View(2), '|');
    duanwei = fields.Text(3);
}

// An empty list counts as all fought.
bool Userzhudi::AllOver() const {
    return std::ranges::all_of(zhudienemys | std::views::take(kOpponentsShown), IsFought);
}

}  // namespace kw::core
