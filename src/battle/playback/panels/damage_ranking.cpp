#include "battle/playback/panels/damage_ranking.h"

#include "base/exchange_sort.h"
#include "base/fields.h"
#include "base/text.h"
#include "battle/playback/hud.h"
#include "ui/widgets.h"

namespace kw::battle {

using namespace ui::theme;

std::vector<std::string> RankDamage(std::string_view entries) {
    std::vector<std::string> rows = SplitNonEmpty(entries, '|');
    ExchangeSort(rows, [](const std::string& row) { return ParseInt64(Before(row, ',')); });
    for (int rank = 0; std::string & row : rows) row = fmt::format("{},{}", ++rank, row);
    return rows;
}

PveBossDmgPref::PveBossDmgPref()
    : Widget("PveBossDmgPref"),
      rank(Add<ui::Label>("rank", ui::kSmall).Accent().Width(16)),
      mname(Add<ui::Label>("mname", ui::kSmall).Verbatim().Excerpt().Grow()),
      dmg(Add<ui::Label>("dmg", ui::kSmall).Ink(kBad)) {
    AsRow(kTight);
}

void PveBossDmgPref::UpdateShow(std::string_view row) {
    const Fields fields(row, ',');
    rank.SetText(fields.View(0));
    dmg.SetText(fields.View(1));
    mname.SetText(fields.View(2));
}

DamageRanking::DamageRanking(ui::Node& hud)
    : corner_(hud.Add<ui::Column>().Width(168).Gap(0).At(ui::Anchor::BottomRight, -kGap, -Hud::kDockHeight)),
      pvebossdmgInter(corner_.Add<ui::Plate>("pvebossdmgInter").Padding(kGap).Gap(kTight)),
      pvebossdmgGrid(pvebossdmgInter.Add<ui::List<PveBossDmgPref>>("pvebossdmgGrid").WhenEmpty("尚无战果")),
      yincangdmgbtn(corner_.Add<ui::Button>("yincangdmgbtn", "隐藏", [this] { OnClickYincangOrZhanshiDmg(); })) {
    pvebossdmgInter.Add<ui::Label>("", "伤害排行", ui::kCaption).Accent().Bold().Centred().SetOrder(0);
    pvebossdmgInter.SetOpacity(0.92f);
    pvebossdmgGrid.Height(100).Content().Gap(2);
    yincangdmgbtn.Compact().Aligned(ui::Align::End);
}

void DamageRanking::Open(bool shown) {
    corner_.SetShown(shown);
    pvebossdmgGrid.Clear();
    Unfold(true);
}

void DamageRanking::UpdatePveBossDmg(const std::vector<std::string>& rows) { pvebossdmgGrid.Show(rows); }

bool DamageRanking::IsUnfolded() const { return pvebossdmgInter.IsSwitchedOn(); }

void DamageRanking::Unfold(bool unfolded) {
    pvebossdmgInter.SetShown(unfolded);
    yincangdmgbtn.SetCaption(unfolded ? "隐藏" : "展示");
}

}  // namespace kw::battle
