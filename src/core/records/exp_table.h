#pragma once

#include <string_view>

namespace kw::core {

/// Generals rise to level 40, or to 60 once the player holds the item "战棋".
enum class ExpTable { Classic, WarChess };

/// The experience that the named general needs to leave that level; 0 outside the table.
int GetExpByLevel(int level, std::string_view name, ExpTable table);

}  // namespace kw::core
