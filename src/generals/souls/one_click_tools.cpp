/*
 * Adds the buttons that strengthen or equip all of a general's souls at once. Strengthening is a
 * single request, while equipping takes two: the first fetches the stat weights, and its reply
 * makes YijianEquipJianghun choose the souls here and send their ids. The badges on both buttons
 * are renewed whenever the page is redrawn.
 */
#include "generals/souls/one_click_tools.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "generals/roster/growth_badges.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/one_click_rules.h"
#include "generals/souls/soul_page.h"
#include "ui/widgets/button.h"

namespace kw::generals {

OneClickTools::OneClickTools(core::Game& game, MyWujiangsManager& screen, SoulPage& page)
    : strengthenAll(page.Footer().Add<ui::Button>("YijianQianghua", "一键强化", [this] { YijianQianghua(); })),
      equipAll(page.Footer().Add<ui::Button>("YijianEquipJianghunStart", "一键装备").Main()),
      game_(game),
      screen_(screen),
      yijianqianghuatanhao(strengthenAll.Add<ui::Badge>("yijianqianghuatanhao")),
      yijianequipjianghuntanhao(equipAll.Add<ui::Badge>("yijianequipjianghuntanhao")) {
    equipAll.OnTap([this] { YijianEquipJianghunStart(); });
    page.redrawn.Connect([this] { UpdateBadges(); });
    game.channel.OnReply("yijianequipjianghunstart", [this](const core::Reply& reply) {
        // The second request is sent from within this handler, so the gate is released first.
        game_.channel.ReleaseGate();
        // The weights must be stored before the choice, which reads them from the state.
        game_.state.wjshuxingquanzhong = ReadWeightTexts(reply.pstr);
        YijianEquipJianghun();
    });
    game.channel.OnReply({"yijianequipjianghun", "yijianqianghua"},
                         [&page](const core::Reply& reply) { page.ApplyWornChanges(reply); });
}

void OneClickTools::YijianEquipJianghunStart() {
    if (screen_.RefreshSelectedGeneral()) game_.channel.SetAction2000("yijianequipjianghunstart");
}

void OneClickTools::YijianQianghua() { screen_.SendForSelected("yijianqianghua"); }

void OneClickTools::YijianEquipJianghun() {
    // The selection may have changed while the weights were on their way, so it is refreshed
    // again.
    if (!screen_.RefreshSelectedGeneral()) return;
    const core::Wujiang& general = *screen_.selectedWJ;
    const auto& texts = game_.state.wjshuxingquanzhong;
    const auto own = texts.find(general.wujiangid);
    // Weights are kept by catalogue id; a general without an entry gets the default text.
    const SoulWeights weights = own == texts.end() ? SoulWeights() : SoulWeights(own->second);

    std::vector<std::string> ids;
    for (const auto& soul : ChooseSouls(general, game_.state.jianghuns, weights)) ids.push_back(soul->id);
    // General 31 with souls 4 and 9 gives "31,4,9". The slots are not sent, only the ids in the
    // order of choice.
    game_.channel.SetAction2000("yijianequipjianghun", fmt::format("{},{}", general.id, Join(ids, ",")));
}

// Reads the selected general directly, so the page may announce a redraw only while there is one.
void OneClickTools::UpdateBadges() {
    yijianequipjianghuntanhao.SetShown(CheckYijianEquipJianghunTanhao(game_.state, *screen_.selectedWJ));
    yijianqianghuatanhao.SetShown(CheckYijianqianghuaTanhao(game_.state, *screen_.selectedWJ));
}

}  // namespace kw::generals
