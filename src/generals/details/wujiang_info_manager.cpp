/*
 * Shows a general handed in by the caller on a pop-up page of its own, with stage, stats, skills
 * and soul slots. The widgets are built once in the constructor, and Init refills them for each
 * general before it shows the page. Nothing here keeps the general or sends a request.
 */
#include "generals/details/wujiang_info_manager.h"

#include "core/records/wujiang.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "generals/details/general_sheet.h"
#include "generals/souls/jianghun_equip_pref.h"
#include "ui/widgets/page.h"

namespace kw::generals {

// The close action is created while page_ is still being bound; that works because it reads page_
// only when tapped. The skill bar gets no action, so its discs cannot be picked.
WujiangInfoManager::WujiangInfoManager(core::Game& game)
    : page_(game.screens.popups.Add<ui::Page>("WujiangInfoManager", "武将情报", "CloseWujiangInfo",
                                              [this] { page_.Hide(); })),
      stage_(page_.Top().Add<DetailStage>("night")),
      stats_(page_.Body().Add<StatTable>(game.state, StatTable::Style::NameCard)),
      skills_(page_.Body().Add<SkillBar>(SkillBar::Names{"skill1", "skill2", "skill3", "skillsp"}, nullptr)) {
    auto& plate = page_.Body().Gap(16).Padding(ui::theme::kMargin, 16).Add<ui::Plate>().Fretted().Grow();
    plate.Justify(ui::Align::Centre).Gap(16).Add<ui::Label>("caption", "将魂", ui::kStrong).Accent().Centred();
    // Three cards need two gaps between them, so the width is three card widths plus 2 * 24 = 48.
    auto& grid = plate.Add<ui::Grid>("souls", 3).Gap(24, 16).Width(3 * core::SoulCard::kSize.width + 2 * 24);
    for (int slot = 0; slot < core::Wujiang::kSoulSlots; ++slot) {
        // The slots are numbered from 1 for the widget, while jheplist and the general's list
        // count from 0.
        jheplist.push_back(&grid.Add<SoulSlot>(slot + 1, game));
    }
    // Like the name card that opens it, it holds the buttons beneath.
    game.guard.Watch(page_);
}

void WujiangInfoManager::Init(const core::Wujiang& general) {
    stage_.UpdateShow(general, general.LevelCap());
    stats_.UpdateShow(general);
    skills_.UpdateShow(general);
    UpdateShowWujiangJianghun(general);
    page_.Show();
}

bool WujiangInfoManager::IsShown() const { return page_.IsShown(); }

void WujiangInfoManager::UpdateShowWujiangJianghun(const core::Wujiang& general) {
    for (int slot = 0; slot < core::Wujiang::kSoulSlots; ++slot) {
        jheplist[slot]->UpdateShow(general.jianghunlist[slot]);
    }
}

}  // namespace kw::generals
