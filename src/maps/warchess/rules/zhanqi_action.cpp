/*
 * Splits the texts of actions, dialogue lines and rewind points at their own separators. A rewind
 * point's cells and armies stay as text until `ZhanqiMap::TextAt` reads them.
 */
#include "maps/warchess/rules/zhanqi_action.h"

#include <fmt/format.h>

#include "base/fields.h"

namespace kw::maps {

ZhanqiAction::ZhanqiAction(std::string_view info) { Fields(info, '>').ReadFrom(0, type, content, id); }

std::string ZhanqiAction::ToStr() const { return fmt::format("{}>{}>{}", type, content, id); }

ZhanqiDia::ZhanqiDia(std::string_view info) { Fields(info, '.').ReadFrom(0, pos, name, icon, content); }

ZhanqiTimeLeap::ZhanqiTimeLeap(std::string_view info) {
    const Fields fields(info, ';');
    turn = fields.Int(0);
    nodes = Split(fields.View(1), '=');
    armys = Split(fields.View(2), '#');
}

}  // namespace kw::maps
