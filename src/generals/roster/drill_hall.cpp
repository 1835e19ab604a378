/*
 * Offers a pop-up with one training ground for each of five professions, and leads from there to a
 * fitting general. A tap closes the pop-up, opens the generals' screen, selects the first general
 * of that profession in the roster and opens the specialities for him.
 */
#include "generals/roster/drill_hall.h"

#include "base/text.h"
#include "core/records/wujiang.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/widgets/portrait.h"
#include "generals/awakening/awakening_tab.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/roster/roster_page.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

// pro does two jobs: it is shown in the row's hint and compared with Wujiang::pro, so it must be
// spelt exactly as in the generals' records.
struct Ground {
    std::string_view pro, button, title;
};
constexpr Ground kGrounds[] = {
    {"剑", "OnClickLianbingjian", "剑兵营"}, {"枪", "OnClickLianbingqiang", "枪兵营"},
    {"骑", "OnClickLianbingqi", "骑兵营"},   {"弓", "OnClickLianbinggong", "弓兵营"},
    {"策", "OnClickLianbingce", "策士府"},
};

void AddGround(ui::Node& parent, const Ground& ground, ui::Action onTap) {
    auto& row = parent.Add<ui::ListRow>(std::string(ground.button)).Gap(ui::theme::kWide);
    row.OnTap(std::move(onTap));
    row.Add<core::Portrait>("portrait").UpdateShow(ground.title, ground.pro);
    auto& words = row.Add<ui::Column>().Gap(0).Grow();
    words.Add<ui::Label>("title", ground.title, ui::kStrong).Accent();
    words.Add<ui::Label>("hint", fmt::format("提升所有{}职武将的属性", ground.pro), ui::kCaption).Muted();
    row.Add<ui::Sprite>("arrow", "icon/right").Size(14).Tinted(ui::theme::kGold);
}

}  // namespace

DrillHall::DrillHall(core::Game& game, MyWujiangsManager& screen, RosterPage& roster, AwakeningTab& awakening)
    : screen_(screen),
      roster_(roster),
      awakening_(awakening),
      lianbinginter(game.screens.kwgame.Add<ui::Popup>("lianbinginter", "练兵", "CloseLianbingInter",
                                                       [this] { CloseLianbingInter(); })) {
    for (const Ground& ground : kGrounds) {
        // Capturing ground by reference is sound because it refers to an element of kGrounds,
        // which outlives the pop-up, and not to a local copy.
        AddGround(lianbinginter.Body(), ground, [this, &ground] { OnClickLianbingnByPro(ground.pro); });
    }
}

void DrillHall::OpenLianbing() { lianbinginter.Show(); }

void DrillHall::CloseLianbingInter() { lianbinginter.Hide(); }

void DrillHall::OnClickLianbingnByPro(std::string_view pro) {
    CloseLianbingInter();
    screen_.Open();
    // If the player has no general of this profession, the roster stays open and the specialities
    // are not shown, as there is nobody to show them for.
    if (!roster_.SelectFirst([pro](const core::Wujiang& general) { return general.pro == pro; })) return;
    awakening_.OpenSpecialities();
}

}  // namespace kw::generals
