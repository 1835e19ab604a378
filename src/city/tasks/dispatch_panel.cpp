/*
 * Shows a page in the hub's place that lists the dispatches still to be done, one WeipaiPref row
 * apiece. The list is filled from the store's tasks when the page opens and again after a "weipai"
 * reply that carries text. By then the channel has already put the reply's state blocks into the
 * store, so the handler need not read them.
 */
#include "city/tasks/dispatch_panel.h"

#include "city/tasks/task_rules.h"
#include "city/tasks/weipai_pref.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/resource_bar.h"
#include "ui/widgets.h"

namespace kw::city {

DispatchPanel::DispatchPanel(core::Game& game)
    : game_(game),
      weipai(game.screens.kwmain.Add<ui::Page>("weipai", "委派", "WeipaiBack", [this] { WeipaiBack(); })),
      weipaiGrid(weipai.Body().Add<ui::List<WeipaiPref>>("weipaiGrid").WhenEmpty("暂无委派")) {
    weipai.Body().Add<core::ResourceBar>(game.state).SetOrder(0);
    game.channel.OnReply("weipai", [this](const core::Reply& reply) {
        if (reply.pstr.empty()) return;
        game_.tips.Add(reply.pstr);
        InitWeipai();
    });
}

void DispatchPanel::Weipai() {
    if (game_.guard.IsFriendInterActive()) return;
    game_.screens.main.Hide();
    weipai.Show();
    InitWeipai();
}

void DispatchPanel::WeipaiBack() {
    weipai.Hide();
    game_.screens.main.Show();
    game_.navigator.Shoucheng();
}

void DispatchPanel::InitWeipai() { weipaiGrid.Show(ListDispatches(game_.state.tasks), game_); }

}  // namespace kw::city
