#pragma once

#include <string>
#include <string_view>

namespace kw::core {
struct Game;
struct LineUpOptions;
}  // namespace kw::core

namespace kw::maps {

/// Tells the line-up that its next launch enters that war-chess map.
void AimAtBoard(core::Game& game, std::string targetid);
/// Opens the line-up from "most generals|preset id,preset id…".
void OpenBoardLineUp(core::Game& game, std::string_view terms, const core::LineUpOptions& options);

}  // namespace kw::maps
