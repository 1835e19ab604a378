/*
 * Reads battle actions from text and writes them back. `ReadActions` cuts a list at '$' and each
 * piece at '#', while an action's `at` and `status` stay as raw text until `ReadBars` or
 * `ActionStatus` is called on them. Those two cut by their own separators, so the levels of
 * nesting do not clash.
 */
#include "core/records/zhandou_action.h"

#include <fmt/format.h>

#include "base/log.h"

namespace kw::core {

ZhandouAction::ZhandouAction(std::string_view text) {
    const Fields fields(text, '#');
    if (fields.Count() < 2) {
        LogDebug("zaaction null!!!!!!!!!!!!!!!!");
        return;
    }
    skname = fields.Text(0);
    type = fields.Text(1);
    aposcode = fields.Int(2);
    bposanddmgandres = fields.Text(3);
    at = fields.Text(4);
    status = fields.Text(5);
    // The follower count may be absent or empty, and then stays 0.
    if (fields.Has(6) && !fields.View(6).empty()) isweijiao = fields.Int(6);
}

std::string ZhandouAction::ToStr() const {
    // The follower count is written even if the text that was read had none, so six fields come
    // back as seven, ending in "#0".
    return fmt::format("{}#{}#{}#{}#{}#{}#{}", skname, type, aposcode, bposanddmgandres, at, status, isweijiao);
}

std::vector<ZhandouAction> ReadActions(std::string_view text) {
    std::vector<ZhandouAction> actions;
    for (const std::string_view piece : Fields(text, '$')) {
        if (!piece.empty()) actions.emplace_back(piece);
    }
    return actions;
}

std::string ActionsToString(const std::vector<ZhandouAction>& actions) {
    std::string text;
    for (const ZhandouAction& action : actions) {
        // An action's text is never empty, as it has at least its '#' signs, so an empty `text`
        // means the first action.
        if (!text.empty()) text += '$';
        text += action.ToStr();
    }
    return text;
}

std::vector<UnitBar> ReadBars(std::string_view at) {
    std::vector<UnitBar> bars;
    if (at.empty()) return bars;
    const Fields entries(at, '|');
    bars.reserve(entries.Count());
    for (const std::string_view entry : entries) {
        if (entry.empty()) continue;
        const Fields fields(entry, '+');
        bars.push_back({fields.Int(0), fields.Int(1)});
    }
    return bars;
}

ActionStatus::ActionStatus(std::string_view text) {
    const Fields fields(text, '_');
    cp = fields.Int(0);
    // A single number here is the form without cooldowns and leaves the optional unset.
    if (const Fields counters = fields.Cut(1, '|'); counters.Count() > 1) {
        cooldowns = {counters.Int(0), counters.Int(1), counters.Int(2), counters.Int(3)};
    }
    units.reserve(fields.Count() - 2);
    for (int index = 2; index < fields.Count(); ++index) {
        if (fields.View(index).empty()) continue;
        // The unit's position comes first, so its buffs start at piece 1.
        const Fields unit = fields.Cut(index, '|');
        units.push_back({unit.Int(0), ReadBuffs(unit, 1)});
    }
}

}  // namespace kw::core
