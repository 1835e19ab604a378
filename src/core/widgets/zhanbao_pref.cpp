/*
 * Shows a battle report as a list row whose buttons act on the report last passed to UpdateShow.
 * The base row fills in outcome, opponent and time and can replay the fight; the derived row adds
 * revenge. Both button handlers read zb when pressed, so UpdateShow has to come before any press.
 */
#include "core/widgets/zhanbao_pref.h"

#include <fmt/format.h>

#include "core/records/zhanbao.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::core {

ReportRow::ReportRow(std::string name, Game& game)
    : ListRow(std::move(name)),
      game_(game),
      isvic(Add<ui::Label>("isvic", ui::kStrong).Centred().Size(48).Skin("skin/well")),
      texts_(Add<ui::Column>().Grow().Gap(2)),
      jingongname(texts_.Add<ui::Label>("jingongname").Bold().OneLine()),
      time(texts_.Add<ui::Label>("time", ui::kCaption).Muted()),
      replay_(Add<ui::Button>("Huifang", "回放", [this] { Huifang(); }).Compact().Width(60)) {}

ui::Button& ReportRow::AddAction(std::string name, std::string_view caption, ui::Action action) {
    ui::Button& button = Add<ui::Button>(std::move(name), caption, std::move(action)).Compact().Width(60);
    // The new button was added last; this puts the replay button after it again.
    replay_.BringToFront();
    return button;
}

void ReportRow::UpdateShow(std::shared_ptr<Zhanbao> report) {
    zb = std::move(report);
    const bool won = zb->isvic == 1;
    jingongname.SetText(fmt::format("{} Lv.{}", zb->jingongname, zb->lv));
    isvic.SetText(won ? "成功" : "失败");
    isvic.SetColour(won ? ui::theme::kGreen : ui::theme::kRed);
    time.SetText(zb->GetTimeInfo(game_.state));
}

void ReportRow::Huifang() { game_.screens.OpenPvpZhandou(zb->initstr, zb->actionstr, true); }

ZhanbaoPref::ZhanbaoPref(Game& game)
    : ReportRow("ZhanbaoPref", game), fuchoug(AddAction("fuchoug", "复仇", [this] { Fuchou(); }).Reward()) {}

void ZhanbaoPref::UpdateShow(std::shared_ptr<Zhanbao> report) {
    ReportRow::UpdateShow(std::move(report));
    // Reads zb, because report was moved from in the call above.
    fuchoug.SetShown(zb->isvic != 1 && zb->iscanfuchou);
}

// The target and the cleared flag go into the shared state before the line-up screen opens.
void ZhanbaoPref::Fuchou() {
    game_.state.targetid = zb->jingongid;
    game_.state.iszhudizidong = false;
    game_.screens.OpenLineUp("fuchou");
}

}  // namespace kw::core
