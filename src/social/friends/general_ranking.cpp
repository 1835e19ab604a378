/*
 * Requests the ranking of the general selected in the roster and shows the reply in a pop-up, with
 * the player's own entry in a separate row after the list. GetWujiangrank only sends, and the
 * window opens in InitWujiangrank once a reply with content arrives, so a refused request opens
 * nothing.
 */
#include "social/friends/general_ranking.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/ranking_allowance.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "social/friends/rank_row.h"
#include "social/friends/ranking_board.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr int kLeastLevel = 10;
constexpr int kRowsShown = 100;
constexpr RankRow::Names kOwnNames{"mywujiangrank", "mywujiangrankname", "mywujiangrankpower"};

}  // namespace

/// A row of a general's ranking.
class WujiangrankPref : public RankRow {
public:
    WujiangrankPref() : RankRow("WujiangrankPref", {}) {}

    void UpdateShow(const core::Paihang& ph) { ShowEntry(ph, ph.name, std::to_string(ph.rank)); }
};

GeneralRanking::GeneralRanking(core::Game& game, ui::Node& layer, const generals::MyWujiangsManager& roster)
    : game_(game),
      roster_(roster),
      wujiangrankInter(
          layer.Add<ui::Popup>("wujiangrankInter", "战力排行", "CloseWjrank", [this] { wujiangrankInter.Hide(); })),
      wujiangrankGrid(wujiangrankInter.Body().Add<ui::List<WujiangrankPref>>("wujiangrankGrid").WhenEmpty("虚位以待")),
      own_(wujiangrankInter.Body().Add<RankRow>("ownRow", kOwnNames)) {
    game.guard.Watch(wujiangrankInter.Wide().WindowHeight(700));
    wujiangrankInter.Title().Rename("currentwujiangRank");
    wujiangrankGrid.Content().Gap(ui::theme::kTight);
    own_.SetSelected(true);
    game.channel.OnReply("getwujiangrank", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) InitWujiangrank(reply.pstr);
    });
}

// TryQuery is reached only when the other checks have passed, so a player of level 9 is refused
// without touching the allowance, while level 10 goes on to it.
void GeneralRanking::GetWujiangrank() {
    if (!roster_.selectedWJ) return;
    if (game_.state.userziyuan->lv < kLeastLevel) return game_.tips.Add("10级以下不能查询排行榜");
    if (!game_.rankings.TryQuery()) return game_.tips.Add(core::RankingAllowance::kRefusal);
    game_.channel.SetAction2000("getwujiangrank", std::to_string(roster_.selectedWJ->wujiangid));
}

void GeneralRanking::InitWujiangrank(std::string_view info) {
    // The board is given the player's id along with the row limit, and yields his own entry apart
    // from the rows.
    const RankingBoard board(info, kRowsShown, game_.state.id);
    wujiangrankInter.Show();
    // The selection is read again now and may be gone since the request, in which case the title
    // stays as it was.
    if (roster_.selectedWJ) wujiangrankInter.SetTitle(roster_.selectedWJ->name);
    wujiangrankGrid.Show(board.rows);
    wujiangrankGrid.ScrollToStart();
    own_.ShowEntry(board.own, board.own.name, board.OwnRankText());
}

}  // namespace kw::social
