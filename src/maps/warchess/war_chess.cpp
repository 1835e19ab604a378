/*
 * Routes the board's quit signal and the battle's return signal to `ReturnToChapters`, which swaps
 * the screens and refreshes the page that is switched on, hero stories first. The handlers capture
 * `this`, so the object must stay in place while they can fire.
 */
#include "maps/warchess/war_chess.h"

#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "ui/widgets/page.h"

namespace kw::maps {

WarChess::WarChess(core::Game& game)
    : mainLine(game), heroStories(game, stories), smallMap(game), board(game, stories), game_(game) {
    board.quit.Connect([this] { ReturnToChapters(); });
    game.battle.backFromWarChess.Connect([this] { ReturnToChapters(); });
    game.battle.mapPreviewAsked.Connect([this] { smallMap.OpenSmallZhanqiMap(); });
}

void WarChess::ReturnToChapters() {
    game_.screens.zhanqi.Hide();
    game_.screens.kwgame.Show();
    if (heroStories.zhanqiyxzInter.IsSwitchedOn()) {
        heroStories.UpdateYXZAction();
    } else if (mainLine.zhanqizhuxianInter.IsSwitchedOn()) {
        mainLine.UpdateZhanqiZhuxianAction();
    }
}

}  // namespace kw::maps
