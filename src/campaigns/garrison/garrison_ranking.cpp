/*
 * Draws the ranking tab and the weekly reward pop-up, each from one packed text. The ranking text
 * goes through GarrisonBoard, which settles the player's place before anything is shown; its rows
 * then fill the list and its own standing fills the plate below. The weekly text waits as a plain
 * string in WeeklyRewards and is split into rows only when the pop-up opens, so it has to be
 * assigned before that.
 */
#include "campaigns/garrison/garrison_ranking.h"

#include <fmt/format.h>

#include <ranges>

#include "base/fields.h"
#include "campaigns/garrison/garrison_rules.h"
#include "core/widgets/grades.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr int kRowsShown = 10, kPodium = 3;

// Colours by ListGrade and not CardGrade, so 钻石, which has a grade on an opponent's card, gets an
// empty one here.
void ShowTier(ui::Label& label, std::string_view tier) { core::ShowGraded(label, tier, ListGrade(tier)); }

ui::Label& AddNeed(ui::Row& row, std::string_view caption, std::string name) {
    row.Gap(ui::theme::kTight).Add<ui::Label>("caption", caption, ui::kCaption).Muted();
    return row.Add<ui::Label>(std::move(name), ui::kCaption);
}

}  // namespace

/// A row of the garrison ranking.
class ZhudiPaihangPref : public ui::ListRow {
public:
    ZhudiPaihangPref()
        : ListRow("ZhudiPaihangPref"),
          rank(Add<ui::Label>("rank", ui::kStrong).Accent().Centred().Size(38)),
          pname(Add<ui::Label>("pname").Grow().OneLine()),
          duanwei(Add<ui::Label>("duanwei", ui::kCaption).Bold()),
          point(Add<ui::Label>("point").Accent().Width(56).RightAligned().OneLine()) {
        MinHeight(50).Padding(ui::theme::kWide, ui::theme::kTight);
    }

    void UpdateShow(const core::Paihang& ph) {
        rank.SetText(ph.rank);
        // Ranks 1 to 3 get the red skin; the others set an empty one explicitly, so that a row
        // updated from a podium rank to a lower one loses it.
        rank.SetSkin(ph.rank <= kPodium ? "skin/round-red" : "");
        pname.SetText(fmt::format("{} Lv.{}", ph.name, ph.lv));
        ShowTier(duanwei, ph.duanwei);
        point.SetText(ph.power);
    }

private:
    ui::Label &rank, &pname, &duanwei, &point;
};

/// A tier's weekly reward, with the points and the rank that it needs.
class Zhudimeizhoujianglipref : public ui::ListRow {
public:
    Zhudimeizhoujianglipref()
        : ListRow("Zhudimeizhoujianglipref"),
          duanwei(Add<ui::Label>("duanwei", ui::kStrong).Width(72).OneLine()),
          texts_(Add<ui::Column>().Grow().Gap(2)),
          needs_(texts_.Add<ui::Row>().Gap(ui::theme::kWide)),
          needpoint(AddNeed(needs_.Add<ui::Row>(), "积分", "needpoint")),
          npaiming(needs_.Add<ui::Row>("npaiming")),
          needpaiming(AddNeed(npaiming, "排名", "needpaiming")),
          jiangli(texts_.Add<ui::Label>("jiangli", ui::kCaption).Accent()) {
        MinHeight(60);
    }

    void UpdateShow(std::string_view text) {
        const Fields fields(text, '_');
        ShowTier(duanwei, fields.View(0));
        needpoint.SetText(fields.View(1));
        // A required rank of "0" hides the whole condition, which is why its caption and number
        // share a row of their own.
        npaiming.SetShown(fields.View(2) != "0");
        needpaiming.SetText(fields.View(2));
        jiangli.SetText(fields.View(3));
    }

private:
    ui::Label& duanwei;
    ui::Column& texts_;
    ui::Row& needs_;
    ui::Label& needpoint;
    ui::Row& npaiming;
    ui::Label &needpaiming, &jiangli;
};

GarrisonRanking::GarrisonRanking(ui::Node& parent)
    : zhudipaihang(parent.Add<ui::Column>("zhudipaihang").Grow()),
      zhudipaihangGrid(zhudipaihang.Add<ui::List<ZhudiPaihangPref>>("zhudipaihangGrid").WhenEmpty("暂无排行")),
      own_(zhudipaihang.Add<ui::Plate>("own").Fretted().Gap(ui::theme::kTight)),
      ownLine_(own_.Add<ui::Row>()),
      zhudiphmyrankl(ownLine_.Add<ui::Label>("zhudiphmyrankl", ui::kStrong).Accent().MinWidth(34).Centred()),
      zhudiphmynamel(ownLine_.Add<ui::Label>("zhudiphmynamel").Bold().Grow().OneLine()),
      zhudiphmyduanweil(ownLine_.Add<ui::Label>("zhudiphmyduanweil", ui::kCaption).Bold()),
      zhudiphmypowerl(ownLine_.Add<ui::Label>("zhudiphmypowerl").Accent()),
      paimingbonus(AddNeed(own_.Add<ui::Row>(), "排名奖励", "paimingbonus").Accent()) {}

void GarrisonRanking::InitZhudiPaihang(std::string_view text) {
    const GarrisonBoard board(text);
    // Only ten rows are listed, but the own rank comes from the whole board: a player placed 14th
    // reads 14 below and has no row here.
    zhudipaihangGrid.Show(board.rows | std::views::take(kRowsShown));
    zhudiphmynamel.SetText(board.own.name);
    zhudiphmyrankl.SetText(board.own.rank == GarrisonBoard::kUnranked ? "999+" : std::to_string(board.own.rank));
    ShowTier(zhudiphmyduanweil, board.own.duanwei);
    zhudiphmypowerl.SetText(board.own.power);
    // An unranked player passes 999 here, which lies beyond rank 100 and so earns the last reward
    // band.
    paimingbonus.SetText(Getzhudipaimingbunos(board.own.rank));
}

// The list is added to the pop-up's body, so the pop-up must stay the earlier of the two members.
// Its close callback captures this, so the object must not move while the pop-up can call it.
WeeklyRewards::WeeklyRewards(ui::Node& page)
    : zhudimeizhoujianglipanel(page.Add<ui::Popup>("zhudimeizhoujianglipanel", "每周奖励", "CloseZhudiJiangli",
                                                   [this] { CloseZhudiJiangli(); })),
      zhudimeizhougrid(
          zhudimeizhoujianglipanel.Wide().Body().Add<ui::List<Zhudimeizhoujianglipref>>("zhudimeizhougrid")) {}

void WeeklyRewards::OpenZhudiMeizhoujiangli() {
    if (zhudimeizhoujiangliinfos.empty()) return;
    zhudimeizhougrid.Show(SplitNonEmpty(zhudimeizhoujiangliinfos, '|'));
    zhudimeizhoujianglipanel.Show();
}

void WeeklyRewards::CloseZhudiJiangli() { zhudimeizhoujianglipanel.Hide(); }

}  // namespace kw::campaigns
