/*
 * Shows the player's arena standing: his figure, tier and points on a stage, and below it a
 * notice, the tier's rewards and two item counts. The constructor builds the fixed layout once and
 * keeps references to the labels that change. UpdateShow refills these from the game state, and
 * ShowSearch decides what the notice displays.
 */
#include "social/arena/standing_view.h"

#include "base/text.h"
#include "core/records/userzhudirank.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "social/arena/arena_rules.h"
#include "social/friends/chat_rules.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr std::string_view kMedal = "勋章", kTicket = "演武卷";

ui::Label& AddPoints(ui::Plate& plate) {
    plate.Add<ui::Divider>();
    return plate.Add<ui::Table>("points", 1, ui::kBody).AddLine("point", "积分");
}

ui::Table& AddRewards(ui::Column& column) {
    ui::Parchment& sheet = column.Add<ui::Parchment>();
    sheet.Add<ui::Label>("caption", "段位奖励", ui::kStrong).Accent().Centred();
    return sheet.Add<ui::Table>("rewards", 1, ui::kBody);
}

// The icon and caption are fixed here; the label returned is left for the item's count, which
// UpdateShow writes.
ui::Label& AddItem(ui::Row& row, std::string name, std::string_view item, std::string_view grade) {
    ui::Plate& plate = row.Add<ui::Plate>().AsRow();
    plate.Add<core::ItemIcon>("icon", 48).UpdateShow(item, grade);
    ui::Column& lines = plate.Add<ui::Column>().Grow().Gap(0);
    lines.Add<ui::Label>("caption", item, ui::kCaption).Muted();
    return lines.Add<ui::Label>(std::move(name), ui::kStrong).Accent().OneLine();
}

}  // namespace

// The initialisers follow the order of the members' declaration, and many add to a part made just
// before, such as usern to plate_ and plate_ to stage_. Moving a member in the class therefore
// changes the layout, or uses a parent's reference before it is bound. The three children of
// notice_ share one place, and ShowSearch picks between them.
StandingView::StandingView(const core::KWManager& state)
    : Widget("standing"),
      state_(state),
      stage_(Add<ui::Stack>().Height(320).Skin(ui::picture::Battlefield("dusk")).Clipped()),
      figure_(stage_.Add<core::WujiangUIPref>("figure", 1.45f).StandAt({104, 302})),
      plate_(stage_.Add<ui::Plate>().Fretted().Width(176).At(ui::Anchor::Right, -ui::theme::kMargin, 30)),
      usern(plate_.Add<ui::Label>("usern", ui::kStrong).Centred().OneLine()),
      duanwei(plate_.Add<ui::Label>("duanwei", ui::Font{34, true}).Centred().OneLine()),
      point(AddPoints(plate_)),
      below_(Add<ui::Column>().Padding({10, ui::theme::kMargin, 0, ui::theme::kMargin}).Gap(10)),
      notice_(below_.Add<ui::Stack>().Height(72).Skin("skin/frame")),
      motto_(notice_.Add<ui::Label>("motto", "轮流选将，各禁一人，阵前单挑定胜负").Muted()),
      matchl(notice_.Add<ui::Label>("matchl", ui::kStrong).Accent().Width(256).OneLine()),
      jinjisaiG(notice_.Add<ui::Column>("jinjisaiG").Gap(0)),
      jjsdesc(jinjisaiG.Add<ui::Label>("jjsdesc").Centred()),
      jjszhanji(jinjisaiG.Add<ui::Label>("jjszhanji", ui::kStrong).Accent().Centred()),
      rewards_(AddRewards(below_)),
      richangjiangli(rewards_.AddLine("richangjiangli", "每日")),
      zhouchangjiangli(rewards_.AddLine("zhouchangjiangli", "每周")),
      items_(below_.Add<ui::Row>().Even()),
      xunzhangnum(AddItem(items_, "xunzhangnum", kMedal, "SSR")),
      ruchangjuan(AddItem(items_, "ruchangjuan", kTicket, "SR")) {
    AsColumn(0);
    stage_.Add<ui::Divider>().Dock(ui::Anchor::Bottom);
}

void StandingView::UpdateShow() {
    // The standing is read without a check, so uzdrk must be set before this is called.
    const core::Userzhudirank& standing = *state_.uzdrk;
    // Without a protagonist the figure is left as it was, while the rest is still refreshed.
    if (const auto protagonist = state_.Protagonist()) figure_.Init(*protagonist, "attack");
    usern.SetText(OwnName(state_));
    core::ShowGraded(duanwei, standing.duanwei, TierGrade(standing.duanwei));
    point.SetText(standing.pvppoint);
    jjsdesc.SetText(fmt::format("5场战斗胜利{}场将晋级成功", CanGetVicNum(standing.duanwei)));
    // The fights are the wins and losses together: 3 won and 1 lost reads "4战3胜".
    jjszhanji.SetText(fmt::format("{}战{}胜", standing.shengli + standing.shibai, standing.shengli));
    richangjiangli.SetText(standing.Getmeirijiangli());
    zhouchangjiangli.SetText(standing.Getmeizhoujiangli());
    xunzhangnum.SetText(state_.GetDaojuNumByName(kMedal));
    ruchangjuan.SetText(state_.GetDaojuNumByName(kTicket));
    // Clears any search text, and also chooses the notice anew, as isjinji may have changed with
    // the standing.
    ShowSearch("");
}

// Exactly one part of the notice is visible after each call. A text shows matchl whatever the
// promotion state; an empty one shows the series when isjinji is 1, and the motto otherwise.
void StandingView::ShowSearch(std::string_view text) {
    const bool promoting = state_.uzdrk->isjinji == 1;
    matchl.SetText(text);
    matchl.SetShown(!text.empty());
    jinjisaiG.SetShown(text.empty() && promoting);
    motto_.SetShown(text.empty() && !promoting);
}

}  // namespace kw::social
