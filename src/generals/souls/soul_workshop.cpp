/*
 * Runs one page that two halves share, each with its own stage, summary and action button, while
 * the bag of souls stays the same. AddHalf builds a half's widgets hidden, and Open swaps the
 * shown half, drops old marks and lists the bag. A tap on a card reaches Toggle, which flips
 * isSelect on the soul's record and reports it through onToggle. ClearMarks resets those flags and
 * calls onAllCancel, so a half can keep its own sums in step. half_ is null until the first Open.
 */
#include "generals/souls/soul_workshop.h"

#include "base/text.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/resource_bar.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/jianghun_info_manager.h"
#include "generals/souls/soul_bag.h"
#include "generals/souls/soul_page.h"
#include "generals/souls/soul_views.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

constexpr float kStageHeight = 256;

void SetShown(const SoulWorkshop::Half& half, bool shown) {
    half.stage.SetShown(shown);
    half.summary.SetShown(shown);
    half.action.SetShown(shown);
}

}  // namespace

// The page is declared first and the bag last, so they are built in that order whatever the
// private fields between them, and the bag can be added to the page's body.
SoulWorkshop::SoulWorkshop(core::Game& game, MyWujiangsManager& screen, SoulPage& page, JianghunInfoManager& info)
    : jianghunqianghua(
          game.screens.mywujiangs.Add<ui::Page>("jianghunqianghua", "", "QianghuaBack", [this] { QianghuaBack(); })),
      game_(game),
      screen_(screen),
      page_(page),
      info_(info),
      jianghunnum(jianghunqianghua.Corner().Add<ui::Label>("jianghunnum", ui::kCaption)),
      yuhungold(jianghunqianghua.Footer().Add<core::PriceTag>("yuhungold", "金币").AsPill().amount),
      bag(jianghunqianghua.Body()
              .Gap(ui::theme::kTight)
              .Add<SoulBag>(game.state, SoulBag::Options{
                                            .gridName = "jhqhGrid",
                                            .chooserName = "jhzlGrid",
                                            .suffix = "2",
                                            .onFilter = [this](std::string_view word) { Filter(word); },
                                            .onClick = [this](JianghunEquipPref& card) { Toggle(card); },
                                            .onLongPress = [this] { MarkFodder(); },
                                        })) {
    jianghunqianghua.Title().Rename("jianghunqianghuaorhuishou");
    jianghunqianghua.Footer().Gap(24);
    info.discardMarkChanged.Connect([this] {
        // A hidden page needs no redraw, since Open lists the bag anew.
        if (jianghunqianghua.IsShown()) bag.Refresh();
    });
}

SoulWorkshop::Half SoulWorkshop::AddHalf(std::string name, std::string_view title, std::string actionName,
                                         std::string_view caption, float sunX) {
    Half half{title, AddStage(jianghunqianghua.Top(), "dusk", kStageHeight, sunX),
              jianghunqianghua.Body().Add<ui::Plate>("summary"),
              jianghunqianghua.Footer().Add<ui::Button>(std::move(actionName), caption).Main()};
    half.stage.Rename(std::move(name));
    SetShown(half, false);
    return half;
}

void SoulWorkshop::Open(const Half& half) {
    // Opening the half that is already shown works too: it is hidden here and shown again below.
    if (half_) SetShown(*half_, false);
    half_ = &half;
    SetShown(half, true);
    jianghunqianghua.SetTitle(half.title);
    screen_.ShowPage(jianghunqianghua);
    // Set before ShowAll, so that the listing can heed it; empty when no soul is selected.
    bag.withheld = screen_.selectedJH ? screen_.selectedJH->id : "";
    // Must follow the change of half_, as it is the new half's onAllCancel that has to run.
    ClearMarks();
    bag.ShowAll();
    UpdateHoldings();
}

void SoulWorkshop::QianghuaBack() {
    ClearMarks();
    page_.Open();
}

void SoulWorkshop::UpdateHoldings() {
    jianghunnum.SetText(fmt::format("{}/2000", game_.state.jianghuns.size()));
    yuhungold.SetText(game_.state.userziyuan->gold);
}

void SoulWorkshop::ClearMarks() {
    // Goes through the souls of the whole state, not just the listed ones, so a mark that a filter
    // hides is dropped as well.
    for (const auto& soul : game_.state.jianghuns) soul->isSelect = false;
    if (half_) half_->onAllCancel();
}

void SoulWorkshop::Filter(std::string_view word) {
    ClearMarks();
    page_.jianghunzhenglitype = word;
    bag.ShowFiltered(word);
}

void SoulWorkshop::Toggle(JianghunEquipPref& card) {
    if (screen_.IsCovered() || !card.jianghun) return;
    const auto soul = game_.state.GetJianghunById(card.jianghun->id);
    // The mark must be on the record that is listed, or it would go unseen once the card has scrolled by.
    if (soul != card.jianghun) bag.Refresh();
    if (!soul || !soul->equipid.empty()) return;
    // Asked only when a mark is to be set, so a soul can still be unmarked when the half takes no
    // more.
    if (!soul->isSelect && half_->takesMore && !half_->takesMore()) return;

    soul->isSelect = !soul->isSelect;
    bag.grid.Refresh();
    // Comes after the flip, because the half reads isSelect to tell marking from unmarking.
    half_->onToggle(soul);
    info_.UpdateShow(soul, true, true, JianghunInfoManager::Place::Top);
}

void SoulWorkshop::MarkFodder() {
    // Brings the cards up to date before they are judged.
    bag.Refresh();
    for (JianghunEquipPref* card : bag.CardsAtHand()) {
        // Marked souls are skipped, since Toggle would unmark them. Going through Toggle also
        // applies takesMore to each soul in turn.
        if (!card->jianghun->isSelect && IsFodder(*card->jianghun)) Toggle(*card);
    }
}

}  // namespace kw::generals
