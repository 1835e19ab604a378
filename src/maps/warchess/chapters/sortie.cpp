/*
 * Writes the shared game state that a war-chess sortie starts from. One function sets only the
 * destination; the other splits the terms, so that "5|12,13" allows five generals and presets 12
 * and 13, and then opens the line-up.
 */
#include "maps/warchess/chapters/sortie.h"

#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"

namespace kw::maps {

void AimAtBoard(core::Game& game, std::string targetid) {
    game.state.zhandoutype = "zhanqi";
    game.state.zhunbeiType = "zhandou";
    game.state.targetid = std::move(targetid);
}

void OpenBoardLineUp(core::Game& game, std::string_view terms, const core::LineUpOptions& options) {
    const Fields fields(terms, '|');
    const int most = fields.Int(0);
    game.state.yusheaids = Split(fields.View(1), ',');
    game.state.chuzhanmaxnum = most;
    game.battle.OpenLineUp(options);
}

}  // namespace kw::maps
