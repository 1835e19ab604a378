/*
 * Turns a text of damage entries into ranked rows and keeps a foldable table of them in a corner
 * of the hud. RankDamage numbers the entries and gives rows in the layout that UpdatePveBossDmg
 * expects. Open places the corner, empties the table and unfolds it. The rows last shown are kept,
 * because the next update is merged into them.
 */
#include "battle/playback/panels/damage_ranking.h"

#include "base/exchange_sort.h"
#include "base/fields.h"
#include "base/text.h"
#include "battle/playback/hud.h"
#include "ui/widgets.h"

namespace kw::battle {

using namespace ui::theme;

constexpr float kSkyTop = 138, kRowPitch = 19;

std::vector<std::string> RankDamage(std::string_view entries) {
    std::vector<std::string> rows = SplitNonEmpty(entries, '|');
    // Ranks come from the place after sorting, so equal damage still gets different numbers. If
    // "900,A" is sorted first, it becomes "1,900,A".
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
    : corner_(hud.Add<ui::Column>().OwnPanel()),
      pvebossdmgInter(corner_.Add<ui::Plate>("pvebossdmgInter").Width(168).Padding(kGap, 6).Gap(kTight)),
      title_(pvebossdmgInter.Add<ui::Label>("", "伤害排行", ui::kCaption).Accent().Bold().Centred()),
      pvebossdmgGrid(pvebossdmgInter.Add<ui::List<PveBossDmgPref>>("pvebossdmgGrid").WhenEmpty("尚无战果")),
      yincangdmgbtn(corner_.Add<ui::Button>("yincangdmgbtn", "隐藏", [this] { OnClickYincangOrZhanshiDmg(); })) {
    pvebossdmgInter.SetOpacity(0.92f);
    pvebossdmgGrid.Content().Gap(2);
    yincangdmgbtn.Compact().Aligned(ui::Align::End);
    yincangdmgbtn.Caption().Rename("yincangdmglabel");
}

void DamageRanking::Open(bool shown, bool againstBoss) {
    corner_.SetShown(shown);
    if (againstBoss) {
        corner_.AsColumn(0).At(ui::Anchor::BottomRight, -kGap, -Hud::kDockHeight);
    } else {
        corner_.AsRow(kTight).At(ui::Anchor::TopLeft, kGap, kSkyTop);
    }
    title_.SetShown(againstBoss);
    pvebossdmgGrid.Height(kRowPitch * (againstBoss ? 5 : 3));
    UpdatePveBossDmg({});
    Unfold(true);
}

void DamageRanking::UpdatePveBossDmg(const std::vector<std::string>& rows) {
    const auto nameIn = [](std::string_view row) { return Fields(row, ',').Text(2); };
    for (const std::string& row : rows) Fields(row, ',').Require(3);
    // With A first and B second in the table, the rows "1,600,B" and "2,500,A" change both texts,
    // yet A stays on top, now with rank 2. A name that isn't in the table is skipped. A different
    // row count replaces the whole table, which is how Open empties it.
    if (rows.size() == pvebossdmgs.size()) {
        for (const std::string& row : rows) {
            const auto shown = std::ranges::find(pvebossdmgs, nameIn(row), nameIn);
            if (shown != pvebossdmgs.end()) *shown = row;
        }
    } else {
        pvebossdmgs = rows;
    }
    pvebossdmgGrid.Show(pvebossdmgs);
}

bool DamageRanking::IsUnfolded() const { return pvebossdmgInter.IsSwitchedOn(); }

// The plate's own visibility is the only record of the folded state, and the caption names what
// the next tap will do.
void DamageRanking::Unfold(bool unfolded) {
    pvebossdmgInter.SetShown(unfolded);
    yincangdmgbtn.SetCaption(unfolded ? "隐藏" : "展示");
}

}  // namespace kw::battle
