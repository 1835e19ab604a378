/*
 * Grants one of the held effect items to the selected soul. A tap on the page's button only sends
 * "getjhtxinfo"; the reply renews the catalogue in the game's state and then opens the pop-up,
 * whose list is the item bag filtered by the soul's slot. Picking a row sends "jianghunfuyutexiao"
 * with that item's full name. The panel keeps no soul of its own: it reads the screen's
 * selectedJH, which is refreshed just before the list is built.
 */
#include "generals/souls/effect_grant_panel.h"

#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/item_cell.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/soul_selection.h"
#include "generals/souls/soul_views.h"
#include "generals/souls/soul_workshop.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

// Slots 1, 3 and 5 each have a list of their own. Any other slot fits nothing, so a soul of slot 2
// gets an empty list and its notice.
bool FitsSlot(const std::string& name, int slot, const core::EffectCatalogue& effects) {
    switch (slot) {
        case 1: return IsIn(name, effects.texiaolist1);
        case 3: return IsIn(name, effects.texiaolist3);
        case 5: return IsIn(name, effects.texiaolist5);
        default: return false;
    }
}

}  // namespace

/// An effect item's row: its name, its level and what it does.
class Jianghuntexiaofuyupref : public ui::ListRow {
public:
    explicit Jianghuntexiaofuyupref(const core::EffectCatalogue& effects)
        : ListRow("Jianghuntexiaofuyupref"),
          effects_(effects),
          icon_(Add<core::ItemIcon>()),
          texts_(Add<ui::Column>().Grow().Gap(2)),
          head_(texts_.Add<ui::Row>()),
          daojuname(head_.Add<ui::Label>("daojuname", ui::kStrong).OneLine()),
          stars(head_.Add<EffectStars>("stars")),
          description_(texts_.Add<ui::Label>("description", ui::kCaption).Muted()) {
        icon_.num.Rename("daojunum");
    }

    void UpdateShow(const std::shared_ptr<core::MapDaoju>& item) {
        daoju = item->name;
        icon_.UpdateShow(daoju, EffectGrade(daoju), item->num);
        ShowEffectName(daojuname, daoju);
        stars.UpdateShow(daoju, core::EffectLevelOf(daoju));
        description_.SetText(EffectDescription(daoju, effects_));
    }

    /// The item's full name.
    std::string daoju;

private:
    // Refers to the catalogue in the game's state, so a row must not outlive it.
    const core::EffectCatalogue& effects_;
    core::ItemIcon& icon_;
    ui::Column& texts_;
    ui::Row& head_;
    ui::Label& daojuname;
    EffectStars& stars;
    ui::Label& description_;
};

EffectGrantPanel::EffectGrantPanel(core::Game& game, MyWujiangsManager& screen, SoulWorkshop& workshop)
    : game_(game),
      screen_(screen),
      fuyutexiaointer(workshop.jianghunqianghua.Add<ui::Popup>("fuyutexiaointer", "赋予特效", "CloseFuyuTexiaoInter",
                                                               [this] { CloseFuyuTexiaoInter(); })),
      fuyutexiaogrid(fuyutexiaointer.Body().Add<ui::List<Jianghuntexiaofuyupref>>("fuyutexiaogrid")) {
    fuyutexiaogrid.WhenEmpty("没有适合该位置的特效").MinHeight(160);
    fuyutexiaogrid.OnPick([this](auto& row) { SendForSelectedSoul(game_, screen_, "jianghunfuyutexiao", row.daoju); });
    // Without this the pop-up, a child of that page, would still be open when the page is shown
    // again.
    workshop.jianghunqianghua.WhenHidden([this] { CloseFuyuTexiaoInter(); });

    // The second word is the item bag's, which has its own handler to redraw itself.
    game.channel.OnReply({"getjhtxinfo", "getjhtxinfo2"}, [this, &workshop](const core::Reply& reply) {
        // A failed reply leaves the catalogue as it was and the list unopened.
        if (reply.actionstatus != 1) return;
        game_.state.effects.UpdateJHTXInfo(reply.pstr);
        // The player may have left the page before the reply came, so the page is checked again
        // here.
        if (reply.testpa == "getjhtxinfo" && workshop.jianghunqianghua.IsShown()) OpenFuyuTexiao();
    });
}

void EffectGrantPanel::OnClickFuyutexiao() { game_.channel.SetAction2000("getjhtxinfo"); }

void EffectGrantPanel::CloseFuyuTexiaoInter() { fuyutexiaointer.Hide(); }

void EffectGrantPanel::OpenFuyuTexiao() {
    // The filter below reads the selected soul's slot, so nothing is opened when the refresh
    // fails.
    if (!screen_.RefreshSelectedSoul()) return;
    const core::EffectCatalogue& effects = game_.state.effects;
    // A copy of the list, so that the filter leaves the bag itself untouched.
    Records<core::MapDaoju> items = game_.state.daojus;
    std::erase_if(items, [&](const auto& item) {
        return item->num < 1 || !FitsSlot(item->name, screen_.selectedJH->pos, effects);
    });
    fuyutexiaogrid.Show(items, effects);
    fuyutexiaointer.Show();
}

}  // namespace kw::generals
