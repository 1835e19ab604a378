/*
 * Turns the server's answer to a launch into the next screen. Launches under chuzheng lead to a
 * map and explain their failures here, the other battles start at once from the reply's two
 * strings, and a stored garrison just closes the line-up.
 */
#include "battle/lineup/launch_replies.h"

#include "base/log.h"
#include "base/lookup.h"
#include "battle/lineup/chuzhanzhunbei_manager.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/shell/tutorial_port.h"

namespace kw::battle {
namespace {

constexpr int kLaunched = 1, kTryAgain = 2, kRefused = 3;

void OnMapLaunch(core::Game& game, ChuzhanzhunbeiManager& lineUp, const core::Reply& reply) {
    const int status = reply.actionstatus;
    LogDebug("{}", reply.testpa);
    // Comes before the branches, so the gate is released for every status, including the early
    // return.
    game.channel.ReleaseGate();
    if (status == kLaunched) return game.screens.OpenMap();
    if (status == kRefused && reply.testpa == "chuzheng2") {
        game.tips.OpenBigTip(reply.pstr);
        game.tutorial.CloseYindao();
    } else {
        // The listed statuses bring their own text; any other is reported as a lack of grain.
        game.tips.AddFloating(IsOneOf(status, kTryAgain, kRefused, 4, 10) ? reply.pstr : "粮草不足");
    }
    // On kTryAgain the line-up stays open for another attempt; other failures leave it.
    if (status != kTryAgain) lineUp.Cancel();
}

}  // namespace

void FollowLaunches(core::Game& game, ChuzhanzhunbeiManager& lineUp) {
    game.channel.OnReply({"chuzheng", "chuzheng2"},
                         [&game, &lineUp](const core::Reply& reply) { OnMapLaunch(game, lineUp, reply); });
    game.channel.OnReply(
        {"gongdajudiangongda", "gongdajudianzhushuai", "tiaozhanboss", "baguazhenfight", "zhanyifight",
         "zhanyishijianfight", "lianmengzhangongda", "kwtaskfight", "kwtaskfightzx", "yuanzhengfight", "shangluofight"},
        [&game](const core::Reply& reply) {
            if (reply.actionstatus == kLaunched) game.screens.LaunchBattle(reply.pstr, reply.pstr2);
        });
    game.channel.OnReply({"shoubei", "paiqian"}, [&game](const core::Reply&) { game.screens.ChuzhanCancel(); });
}

}  // namespace kw::battle
