/*
 * Lists the fragments the player holds as cards, shows on a stage the general they would make, and
 * asks the server to recruit him. The cards and the stage work out his likeness and draw the count
 * with the same two helpers, so they agree. One pointer, seletedSP, is the selection: the cards
 * compare their own record with it, so it has to change before the grid is refreshed. The reply to
 * a recruit request is handled by RosterPage, which lists the fragments again.
 */
#include "generals/roster/fragments_tab.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/general_card.h"
#include "core/widgets/recycling_grid.h"
#include "generals/list/likenesses.h"
#include "generals/roster/general_stage.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::Suipian;
using core::Wujiang;

/// The general whom the fragments make. They do not tell his profession, but the roster or the codex may.
Wujiang LikenessOf(const core::KWManager& state, const Suipian& fragments) {
    Wujiang general = Wujiang::Figure(fragments.name);
    general.ur = fragments.ur;
    general.pro = UsualProfession(fragments.name);
    // Both lists are searched and the later match wins: a general in the roster overrides the
    // codex, and the codex overrides the usual profession set above.
    for (const auto* known : {&state.wujiangtujians, &state.wujiangs}) {
        if (const auto same = FindRecord(*known, &Wujiang::wujiangid, fragments.wujiangid)) general.pro = same->pro;
    }
    return general;
}

void ShowCount(ui::ProgressBar& bar, const Suipian& fragments) {
    using Hue = ui::ProgressBar::Hue;
    bar.SetProgress(fragments.num, fragments.neednum);
    // With 30 of 50 the bar is gold; from 50 of 50 upwards it is jade.
    bar.SetHue(fragments.num >= fragments.neednum ? Hue::Jade : Hue::Gold);
}

ui::ProgressBar& AddCount(GeneralStage& stage) {
    stage.Plate().Gap(ui::theme::kGap).Add<ui::Label>("hint", "集齐碎片即可招募", ui::kCaption).Muted();
    auto& bar = stage.Plate().Add<ui::ProgressBar>("spbar");
    bar.Caption().Rename("spnum");
    return bar;
}

}  // namespace

/// The card of one general's fragments.
class WujiangSuipianManager : public ui::Widget<WujiangSuipianManager, core::GeneralCard> {
public:
    WujiangSuipianManager(const core::KWManager& state, const std::shared_ptr<Suipian>& selected)
        : Widget("WujiangSuipianManager"), state_(state), selected_(selected), count_(Add<ui::ProgressBar>("count")) {
        wujiangname.Rename("suipiannameL");
        wujiangname.SetOffset({0, -2});
        count_.Size(kSize.width - 12, 13).At(ui::Anchor::Bottom, 0, -4).OwnPanel().Caption().Rename("suipiannumL");
    }

    void UpdateShow(std::shared_ptr<Suipian> record) {
        suipian = std::move(record);
        GeneralCard::UpdateShow(core::GeneralFace::Of(LikenessOf(state_, *suipian)));
        ShowCount(count_, *suipian);
        // Compares the pointers, not the contents, so only the very record that was selected is
        // marked.
        SetSelected(suipian == selected_);
    }

    std::shared_ptr<Suipian> suipian;

private:
    const core::KWManager& state_;
    // Refers to the pointer it was given instead of copying it, so each UpdateShow compares with
    // the selection of that moment. That pointer must outlive the card.
    const std::shared_ptr<Suipian>& selected_;
    ui::ProgressBar& count_;
};

// The members are initialised in the order of the header: the stage before AddCount hangs the bar
// on its plate, and seletedSP before the grid is handed it.
FragmentsTab::FragmentsTab(core::Game& game, ui::Node& parent)
    : suipianscrow(parent.Add<ui::Column>("suipianscrow").Gap(0).Grow().Hidden()),
      game_(game),
      stage_(suipianscrow.Add<GeneralStage>("night", "selectedSPname")),
      spnum(AddCount(stage_)),
      mysuipiansGrid(suipianscrow.Add<ui::Column>()
                         .Grow()
                         .Padding(ui::theme::kMargin, ui::theme::kGap)
                         .Add<core::RecyclingGrid<WujiangSuipianManager>>(
                             "mysuipiansGrid", 4, core::GeneralCard::kSize.height, game.state, seletedSP)) {
    stage_.Buttons().Add<ui::Button>("SuipianZhaomu", "招募", [this] { SuipianZhaomu(); }).Main();
    mysuipiansGrid.WhenEmpty("还没有武将碎片");
    mysuipiansGrid.OnPick([this](WujiangSuipianManager& card) { Select(card.suipian); });
}

// Drops any earlier selection for the first record, so after a recruitment the stage does not go
// on showing a record that may have been used up.
void FragmentsTab::UpdateShowMysuipians() {
    const Records<Suipian>& records = game_.state.userziyuan->suipians;
    mysuipiansGrid.Show(records);
    Select(ElementOr(records, 0));
}

// Takes the pointer by value, so the record stays alive even if the refresh gives the pressed card
// another one. With null the stage is hidden and the lines that dereference the pointer are
// skipped.
void FragmentsTab::Select(std::shared_ptr<Suipian> fragments) {
    seletedSP = std::move(fragments);
    mysuipiansGrid.Refresh();
    stage_.SetShown(seletedSP != nullptr);
    if (!seletedSP) return;
    stage_.UpdateShow(LikenessOf(game_.state, *seletedSP), "碎片");
    ShowCount(spnum, *seletedSP);
}

void FragmentsTab::SuipianZhaomu() {
    if (!seletedSP) return;
    const std::string catalogueId = std::to_string(seletedSP->wujiangid);
    const auto owned = game_.state.GetWujiangByWjId(catalogueId);
    // Owning a general with this catalogue id is not enough to refuse: the request is held back
    // only when his zhenying is filled in as well.
    if (owned && !owned->zhenying.empty()) return game_.tips.Add("无法招募同名将领");
    game_.channel.SetAction2000("suipianzhaomu", catalogueId);
}

}  // namespace kw::generals
