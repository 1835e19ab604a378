/*
 * Opens the line-up screen for a story battle, a garrison and squads, and the results of a battle.
 * Rather than play up to these screens, the tours write the needed values into the game's state
 * and call the same entry points as the game.
 */
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(LineUp, Player()) {
    client.Game().screens.OpenLineUp("zhuxian");
    client.Shot("line-up");
    client.Tap("OpenZhiyekezhiInter");
    client.Shot("line-up-counters");
    client.Tap("CloseZhiyeKezhiInter");
    client.Tap("chuzhanbtn");
}

TOUR(GarrisonLineUp, Player()) {
    core::KWManager& state = client.Game().state;
    // The kind of line-up and its limit are read from the state and are not arguments, so both are
    // set before OpenLineUp.
    state.zhunbeiType = "shoubei";
    state.chuzhanmaxnum = 4;
    client.Game().battle.OpenLineUp({});
    client.Shot("line-up-garrison");
    client.Tap("shoubeibtn");
}

TOUR(SquadLineUp, Player()) {
    core::KWManager& state = client.Game().state;
    state.zhandoutype = "zhanqi";
    state.chuzhanmaxnum = 15;
    // Fills in the first eight generals as already chosen, with room for up to 15. The at() call
    // takes 0 to 7, so the player must own at least eight.
    for (int index = 0; index < 8; ++index) state.yusheaids.push_back(state.wujiangs.at(index)->id);
    client.Game().battle.OpenLineUp({.advice = true, .tuijianpro = "骑 弓 策"});
    client.Shot("line-up-squads");
    client.Tap("OpenZhanqiTeamprodesc");
    client.Shot("line-up-squad-hint");
    client.Tap("zhenrongtuijian");
    client.Shot("line-up-records");
}

TOUR(Results, Player()) {
    core::Game& game = client.Game();
    // The fields are split by |: two numbers, then the rewards joined by &, then one general's id
    // per field, added by the loop below. A reward reads name, amount, kind, so "将印,2,daoju" is
    // two of 将印, while 华雄 comes without an amount.
    std::string text = "1200|5000|将印,2,daoju&华雄,武将&高级龙鳞,3,daoju&金魂,10,daoju&魂点,60,daoju";
    for (const char* name : {"赵云", "甘宁", "陆逊", "华雄", "于禁"})
        text += "|" + game.state.GetWujiangByName(name)->id;
    game.battle.ShowResult(true, text);
    client.Shot("result-victory");
    // Set after the victory picture, so that it bears on the defeat alone.
    game.state.zhandoupingjia = "B";
    game.battle.ShowResult(false, "");
    client.Shot("result-defeat");
    client.Tap("Qianghuajianghun");
}

}  // namespace
}  // namespace kw::test
