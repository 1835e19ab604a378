/*
 * Builds and fills the conquest header, a row of figures over a row of three metal pills. The
 * constructor lays out both rows once through AddFigure and AddMetal, which return the labels
 * whose text will change. UpdateShow rewrites those labels from a ConquestStatus and adds no
 * widgets, so it can run whenever a new status comes.
 */
#include "campaigns/conquest/status_bar.h"

#include <fmt/format.h>

#include "campaigns/conquest/conquest_status.h"
#include "ui/widgets.h"

namespace kw::campaigns {

// AddFigure adds to standing_ and AddMetal to metals_, so the class must declare each row before
// the labels that go into it: members are initialised in the order of declaration.
ConquestStatusBar::ConquestStatusBar()
    : Widget("resources"),
      standing_(Add<ui::Row>().Justify(ui::Align::Stretch)),
      juewei(standing_.Add<ui::Label>("juewei").Accent().Bold().OneLine()),
      lingdi(AddFigure("lingdi", "领地")),
      shili(AddFigure("shili", "势力")),
      junliang(AddFigure("junliang", "军粮")),
      metals_(Add<ui::Row>().Even().Gap(ui::theme::kTight)),
      gold_(AddMetal("jin", "金", ui::theme::kGoldLight)),
      silver_(AddMetal("yin", "银", Colour::Hex(0xDDE3E8))),
      copper_(AddMetal("tong", "铜", Colour::Hex(0xE39A62))) {
    AsColumn(ui::theme::kTight).Padding({0, ui::theme::kMargin, 6, ui::theme::kMargin});
}

ui::Label& ConquestStatusBar::AddFigure(std::string name, std::string_view caption) {
    ui::Row& figure = standing_.Add<ui::Row>().Gap(ui::theme::kTight);
    figure.Add<ui::Label>("caption", caption, ui::kSmall).Muted();
    // Only the value's label is returned, as the caption stays as it is.
    return figure.Add<ui::Label>(std::move(name), ui::kCaption).OneLine();
}

ConquestStatusBar::Metal ConquestStatusBar::AddMetal(const std::string& name, std::string_view metal, Colour colour) {
    ui::Row& pill = metals_.Add<ui::Row>().Skin("skin/pill").Height(26).Padding(7, 0).Gap(3);
    pill.Add<ui::Label>("caption", metal, ui::kCaption).Bold().Ink(colour);
    return {pill.Add<ui::Label>(name, ui::kCaption).OneLine().Grow(),
            pill.Add<ui::Label>(name + "chanliang", ui::kSmall).Ink(ui::theme::kGood).OneLine()};
}

void ConquestStatusBar::UpdateShow(const ConquestStatus& status) {
    juewei.SetText(status.title);
    lingdi.SetText(status.territories + "/" + status.territoryLimit);
    shili.SetText(status.power);
    junliang.SetText(status.grain + "/" + status.grainLimit);
    gold_.held.SetText(status.GetShangluoItemNum("金"));
    // Gold's income is a field of the status, while those of silver and copper are looked up by
    // item name.
    gold_.income.SetText("+" + status.fenglu);
    silver_.held.SetText(status.GetShangluoItemNum("银"));
    silver_.income.SetText(fmt::format("+{}", status.GetShangluoItemNum("银产量")));
    copper_.held.SetText(status.GetShangluoItemNum("铜"));
    copper_.income.SetText(fmt::format("+{}", status.GetShangluoItemNum("铜产量")));
}

}  // namespace kw::campaigns
