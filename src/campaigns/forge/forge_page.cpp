/*
 * Shows the city's forge and presents each finished piece. OpenDuanzao tests the level, swaps the
 * main screen for the page and rebuilds the recipes, and CloseDuanzao swaps back. The reply to a
 * forging order is handled in the constructor, whether or not the page is open.
 */
#include "campaigns/forge/forge_page.h"

#include "campaigns/forge/recipe_list.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/equip.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/figure_frames.h"
#include "generals/equipment/equip_desc_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr int kOpeningLevel = 60, kForged = 1;

void AddSmith(ui::Column& top) {
    ui::Stack& stage = top.Add<ui::Stack>().Height(220).Skin(ui::picture::Stage("dusk"));
    stage.Add<ui::Sprite>("smith", core::FigurePicture("铁匠", "剑")).At(ui::Anchor::BottomLeft, 0, -10);
    ui::Parchment& speech = stage.Add<ui::Parchment>();
    speech.At(ui::Anchor::Right, -ui::theme::kMargin).Width(200);
    speech.Add<ui::Label>("speech", "上洛探索所得的材料，都可拿来打造兵甲。若有图纸，更能铸成名器。", ui::kCaption);
}

}  // namespace

ForgePage::ForgePage(core::Game& game, generals::EquipDescManager& details)
    : game_(game),
      duanzao(game.screens.kwgame.Add<ui::Page>("duanzao", "锻造", "CloseDuanzao", [this] { CloseDuanzao(); })),
      recipes_(duanzao.Body().Add<RecipeList>(game, RecipeList::Place::City).Grow()) {
    AddSmith(duanzao.Top());
    // The handler keeps this and a reference to details, so both must live as long as the channel
    // can call it.
    game.channel.OnReply("shangluoduanzao", [this, &details](const core::Reply& reply) {
        if (reply.actionstatus != kForged) return;
        details.UpdateShow(std::make_shared<core::Equip>(reply.pstr2), true);
        // The player's items are read anew, so a weapon whose blueprint he no longer holds leaves
        // the list.
        recipes_.UpdateDuanzao();
    });
}

void ForgePage::OpenDuanzao() {
    // Level 59 gets the tip and stays on the main screen, level 60 gets in.
    if (game_.state.userziyuan->lv < kOpeningLevel) return game_.tips.Add("锻造功能60级开启");
    game_.screens.kwmain.Hide();
    duanzao.Show();
    // Rebuilt on each opening, since the player's items may have changed in the meantime.
    recipes_.UpdateDuanzao();
}

void ForgePage::CloseDuanzao() {
    game_.screens.kwmain.Show();
    duanzao.Hide();
}

}  // namespace kw::campaigns
