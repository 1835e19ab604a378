/*
 * Lets the player pick the generals who guard the city, in two line-ups of three. Opening the page
 * clears the six slots and fills them from the two stored line-ups, using the same function that
 * handles a tap on a general in the list. Slots and list share each general's isSelect mark, so
 * changes to the slots are followed by a refresh of the list. Nothing is sent until the confirm
 * button writes the slots out in order.
 */
#include "social/alliance/stronghold/city_garrison_panel.h"

#include <span>

#include "base/log.h"
#include "core/state/kw_manager.h"
#include "core/widgets/chuzhan_show.h"
#include "generals/list/general_list.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/scenery.h"
#include "ui/art/pictures.h"

namespace kw::social {
namespace {

using Slots = std::span<core::ChuzhanShow* const>;

constexpr int kLineUpSize = 3;

// The slots are returned line-up by line-up: indexes 0 to 2 are the first and 3 to 5 the second.
// Restore and Shoubei rely on this order.
std::vector<core::ChuzhanShow*> AddSlots(ui::Page& page) {
    ui::Stack& scene = AddScenery(page.Top(), ui::picture::Stage("night")).AsColumn().Padding(ui::theme::kMargin);
    std::vector<core::ChuzhanShow*> slots;
    for (const std::string_view caption : {"第一阵", "第二阵"}) {
        ui::Row& row = scene.Add<ui::Row>().Justify(ui::Align::Centre).Gap(ui::theme::kWide);
        row.Add<ui::Stack>().Size(42, 90).Skin("skin/plaque").Add<ui::Label>("caption", caption).Accent().Vertical();
        for (int place = 0; place < kLineUpSize; ++place) {
            slots.push_back(&row.Add<core::SlotFrame>().Add<core::ChuzhanShow>());
        }
    }
    return slots;
}

// `marked` chooses between free places that were stored empty (iskong) and ordinary free ones.
// Gives null when there is none of that kind.
core::ChuzhanShow* FirstFree(Slots slots, bool marked) {
    const auto found = std::ranges::find_if(
        slots, [marked](const core::ChuzhanShow* slot) { return !slot->IsSwitchedOn() && slot->iskong == marked; });
    return found == slots.end() ? nullptr : *found;
}

}  // namespace

CityGarrisonPanel::CityGarrisonPanel(core::Game& game, LianmengManager& manager)
    : game_(game),
      manager_(manager),
      lianmengjudianshezhi(manager.AddPage("lianmengjudianshezhi", "据点守备", "CloseJudianShezhi")),
      chuzhanlist(AddSlots(lianmengjudianshezhi)),
      zhudiGrid(lianmengjudianshezhi.Body()
                    .Add<generals::GeneralList>(
                        "zhudiGrid", game.guard,
                        generals::CardActions{.tap = [this](auto& card) { LianmengjudiClick(card.wj); }})
                    .Filtered()) {
    lianmengjudianshezhi.Footer().Add<ui::Button>("Shoubei", "确定守备", [this] { Shoubei(); }).Main();
    for (core::ChuzhanShow* slot : chuzhanlist) slot->removed.Connect([this](const auto&) { zhudiGrid.Refresh(); });
    // isSelect lives on the shared general records, so it is cleared when the page goes away;
    // otherwise the choice would outlast it.
    lianmengjudianshezhi.WhenHidden([this] {
        for (const auto& general : game_.state.wujiangs) general->isSelect = false;
    });
}

void CityGarrisonPanel::OpenLianmengjudianshezhi() {
    manager_.Enter(lianmengjudianshezhi);
    UpdateshowJudianShezhi();
}

void CityGarrisonPanel::UpdateshowJudianShezhi() {
    // Old places and marks must go before restoring, since Restore looks for free, unmarked slots.
    for (core::ChuzhanShow* slot : chuzhanlist) {
        slot->Hide();
        slot->iskong = false;
    }
    generals::WujiangListSort(game_.state.wujiangs);
    zhudiGrid.JiazaiWujiangsStart(game_.state.wujiangs);
    Restore(game_.state.userziyuan->shoubei, 0);
    Restore(game_.state.userziyuan->shoubei2, kLineUpSize);
}

// Puts stored generals back in their places. If the first id is found, the second is not and the
// third is, slot 0 is filled, slot 1 marked and slot 2 filled; without the mark the third general
// would slide into slot 1.
void CityGarrisonPanel::Restore(std::string_view recordIds, int firstSlot) {
    LogDebug("{}", recordIds);
    if (recordIds.empty()) return;
    for (const std::string_view id : Fields(recordIds, ',')) {
        if (const auto general = game_.state.GetWujiangById(id)) {
            LianmengjudiClick(general);
        } else if (auto* slot = FirstFree(Slots(chuzhanlist).subspan(firstSlot, kLineUpSize), false)) {
            slot->iskong = true;
        }
    }
}

void CityGarrisonPanel::LianmengjudiClick(const std::shared_ptr<core::Wujiang>& general) {
    for (core::ChuzhanShow* slot : chuzhanlist) {
        // A general who already has a place is passed to that slot's own click handler, so he
        // cannot take a second one.
        if (slot->IsSwitchedOn() && slot->wj == general) return slot->OnClick();
    }
    // A place that was stored empty comes last, but it must be possible to fill it again.
    core::ChuzhanShow* slot = FirstFree(chuzhanlist, false);
    if (!slot) slot = FirstFree(chuzhanlist, true);
    // With six generals placed, a tap on another changes nothing.
    if (!slot) return;
    // Marked before the refresh so that the list is redrawn with the new state.
    general->isSelect = true;
    slot->UpdateShow(general);
    zhudiGrid.Refresh();
}

void CityGarrisonPanel::Shoubei() {
    std::string places;
    for (const core::ChuzhanShow* slot : chuzhanlist) {
        // The comma is written for empty slots too, so a position can be told from the text. With
        // id 12 in slot 0 and id 7 in slot 4 the result is ",12,,,,7,".
        places += ',';
        if (slot->IsSwitchedOn()) places += slot->wj->id;
    }
    game_.channel.SetAction2000("lianmengshoubei", places);
}

}  // namespace kw::social
