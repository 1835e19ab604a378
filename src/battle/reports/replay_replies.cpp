/*
 * Opens the battle screen for replies that carry a recorded report. Both handlers share one
 * lambda, which parses the reply and passes on its start and action texts. It holds `game` by
 * reference, so `game` must outlive the handlers.
 */
#include "battle/reports/replay_replies.h"

#include "core/channel/kw_game_manager.h"
#include "core/records/zhanbao.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"

namespace kw::battle {

void FollowReplays(core::Game& game) {
    const auto replay = [&game](const core::Reply& reply) {
        const core::Zhanbao report(reply.pstr, game.state);
        game.screens.OpenPvpZhandou(report.initstr, report.actionstr, true);
    };
    game.channel.OnReply({"getlmzzhanbaoxiangxi", "getbaguazhanbaoxiangxi", "getshangguzhanbao"},
                         [replay](const core::Reply& reply) {
                             // These replies carry a status, and any value but 1 opens nothing.
                             if (reply.actionstatus == 1) replay(reply);
                         });
    // Here the status is not consulted; an empty text is what means that there is no report.
    game.channel.OnReply({"guankanfenxiang", "guankanlmzfenxiang"}, [replay](const core::Reply& reply) {
        if (!reply.pstr.empty()) replay(reply);
    });
}

}  // namespace kw::battle
