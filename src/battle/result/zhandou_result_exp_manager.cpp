/*
 * Lays out and fills one general's row on the result page. The constructor builds the widgets
 * once, and UpdateShow may then be called with any general, since it sets each changing part anew.
 * The experience needed for a level comes from the state, which must outlive the row.
 */
#include "battle/result/zhandou_result_exp_manager.h"

#include <fmt/format.h>

#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

constexpr int kTopLevel = 40, kMostStars = 6;

}  // namespace

ZhandouResultExpManager::ZhandouResultExpManager(const core::KWManager& state)
    : Widget("ZhandouResultExpManager"),
      state_(state),
      touxiangicon(Add<core::Portrait>("touxiangicon", 46)),
      middle_(Add<ui::Column>().Grow().Gap(2)),
      head_(middle_.Add<ui::Row>().Gap(ui::theme::kTight)),
      wujiangname(head_.Add<ui::Label>("wujiangname").Bold().OneLine()),
      jx(head_.Add<ui::Label>("jx", "觉", ui::kSmall).Centred().Size(17).Background(ui::theme::kVermilion)),
      star(head_.Add<ui::Stars>("star", 10)),
      lv(head_.Add<ui::Label>("lv", ui::kCaption).Muted()),
      expbar(middle_.Add<ui::ProgressBar>("expbar", ui::ProgressBar::Hue::Gold)),
      addexp(Add<ui::Label>("addexp", ui::kCaption).Bold().Ink(ui::theme::kGood).Width(76).Centred().OneLine()) {
    AsRow().Padding(10, 6).Skin("skin/plate");
    head_.Add<ui::Label>("", "等级", ui::kSmall).Muted().Grow().RightAligned().OneLine();
    // The word 等级 is added after `lv`, so the number is moved to come after the word.
    lv.BringToFront();
    expbar.Caption().Rename("exp");
}

void ZhandouResultExpManager::UpdateShow(const core::Wujiang& wj, int gained) {
    touxiangicon.UpdateShow(wj);
    core::ShowGraded(wujiangname, wj.name, wj.ur);
    jx.SetShown(wj.isJuexing > 0);
    star.SetStars(wj.star, kMostStars);
    lv.SetText(wj.level);

    const int needed = state_.GetExpByLevel(wj.level, wj.name);
    const float share = Ratio(wj.exp, needed);
    // From level 40 on, both texts become "-/-", whatever was gained.
    const bool grows = wj.level < kTopLevel;
    // With 30 of 120 the bar stands at a quarter. A share of 1 or more shows an empty bar, not a
    // full one.
    expbar.SetValue(share < 1 ? share : 0);
    expbar.Caption().SetText(grows ? fmt::format("{}/{}", wj.exp, needed) : "-/-");
    addexp.SetText(grows ? fmt::format("EXP+{}", gained) : "-/-");
}

}  // namespace kw::battle
