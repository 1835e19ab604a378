/*
 * Shows and raises the selected general's four beast branches, whose levels are read from his
 * awakening text. Opening the panel refreshes the general, draws the total, then draws the branch
 * chosen last. A tap on a branch tab redraws the part under the tabs, and `nowjuexingtype` carries
 * the choice to the upgrade button, which sends it. Effects and costs come from the `BeastBranch`
 * table.
 */
#include "generals/awakening/beast_power_panel.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "generals/awakening/growth_widgets.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

/// An unknown code gives the first.
int IndexOfBranch(std::string_view code) {
    const BeastBranch* branch = FindRow(kBeastBranches, &BeastBranch::code, code);
    return branch ? static_cast<int>(branch - kBeastBranches) : 0;
}

ui::Label& AddLevel(ui::Row& row) {
    row.Add<ui::Label>("caption", "神兽之力", ui::kStrong).Accent();
    return row.Add<ui::Label>("juexinglv");
}

}  // namespace

// Initialisers run in the order in which the header declares the fields, and later ones hang their
// widgets on earlier ones, so reordering the fields can break this.
BeastPowerPanel::BeastPowerPanel(GrowthHost host)
    : host_(host),
      oldjx(host.panels.AddPanel("oldjx", "OnClickShenshouzhili", "神兽", [this] { OnClickShenshouzhili(); })),
      total_(oldjx.Add<ui::Row>()),
      juexinglv(AddLevel(total_)),
      juexingjincheng(total_.Add<ui::ProgressBar>("juexingjincheng", ui::ProgressBar::Hue::Gold).Grow()),
      branches_(oldjx.Add<ui::Tabs>("branches", ui::Toggle::Style::Chip)),
      heading_(oldjx.Add<GrowthHeading>("dangqianshuxing", "dangqianlv")),
      dangqianxiaoguo(heading_.AddLine("效果", "dangqianxiaoguo")),
      needjiangling(heading_.AddLine("所需将领", "needjiangling")),
      materials_(oldjx.Add<MaterialPair>(
          host.game.state, std::array{"needcailiao1", "needcailiao1num", "needcailiao2", "needcailiao2num"})),
      pay_(oldjx.Add<PayRow>("needjuexinggold", "金币", "OnClickJuexingShengji", "升级",
                             [this] { OnClickJuexingShengji(); })) {
    juexingjincheng.Caption().Rename("juexingjindu");
    for (const BeastBranch& branch : kBeastBranches) {
        // Tabs are added in table order, because `ShowBranch` and `BranchButton` find them by
        // table index. The row can be captured by reference since the table has static storage.
        branches_.AddTab(std::string(branch.button), fmt::format("{}·{}", branch.beast.name, branch.label),
                         [this, &branch] { ShowBranch(branch.code); });
    }
}

void BeastPowerPanel::OnClickShenshouzhili() {
    if (!host_.screen.RefreshSelectedGeneral()) return;
    const core::Wujiang& general = *host_.screen.selectedWJ;
    if (general.njuexinglv < kBeastPowerStage) return host_.game.tips.Add("在六段觉醒后开启神兽之力");
    host_.panels.Open(&oldjx);
    ShowTotal(general);
    ShowBranch(nowjuexingtype);
}

// The bar counts all branch levels against 4 × 10: levels 3, 2, 0 and 1 fill 6 of 40. The label
// shows `isJuexing`, not that sum.
void BeastPowerPanel::ShowTotal(const core::Wujiang& general) {
    int sum = 0;
    for (const BeastBranch& branch : kBeastBranches) sum += branch.Level(general.juexinginfo);
    juexinglv.SetText(fmt::format("Lv.{}", general.isJuexing));
    juexingjincheng.SetProgress(sum, kTopBranchLevel * std::ssize(kBeastBranches));
}

void BeastPowerPanel::ShowBranch(std::string_view code) {
    const BeastBranch& branch = kBeastBranches[IndexOfBranch(code)];
    // Keeps the table's code, not the argument: the view then outlives the caller's string, and an
    // unknown code becomes "tong".
    nowjuexingtype = branch.code;
    branches_.Select(IndexOfBranch(code));
    if (!host_.screen.RefreshSelectedGeneral()) return;

    const std::string& awakening = host_.screen.selectedWJ->juexinginfo;
    const int level = branch.Level(awakening);
    const Cost cost = branch.CostFrom(level);
    const std::string_view companion = Before(awakening, '=');
    heading_.UpdateShow(branch.label, fmt::format("Lv.{}", level));
    // Must follow `UpdateShow`, which gives the disc a skill picture by title.
    heading_.disc.SetPicture(ui::picture::Portrait(branch.beast.name));
    dangqianxiaoguo.SetText(branch.Effect(level));
    needjiangling.SetText(companion.empty() ? "无" : companion);
    // At level 10 the cost is empty, so both materials are hidden and the price reads 0.
    materials_.UpdateShow(cost);
    pay_.ShowPair(host_.game.state.userziyuan->gold, cost.price);
}

void BeastPowerPanel::OnClickJuexingShengji() { host_.screen.SendForSelected("juexingshengji", nowjuexingtype); }

ui::Pressable& BeastPowerPanel::BranchButton(std::string_view code) const { return branches_.Tab(IndexOfBranch(code)); }

ui::Pressable& BeastPowerPanel::LevelUpButton() const { return pay_.button; }

}  // namespace kw::generals
