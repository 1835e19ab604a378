/*
 * Shows the arena's ranking on a sub-page, with the player's own row beneath the list. A tap on
 * the entry asks the server if the allowance permits, and the getpvprank reply is parsed into a
 * board that fills both.
 */
#include "social/arena/arena_ranking.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/ranking_allowance.h"
#include "core/shell/tips.h"
#include "core/widgets/grades.h"
#include "social/arena/arena_rules.h"
#include "social/arena/pvp_team_manager.h"
#include "social/friends/chat_rules.h"
#include "social/friends/rank_row.h"
#include "social/friends/ranking_board.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr int kRowsShown = 10;
// The own row's label names, in place of the default ones that PvpRankPref passes.
constexpr RankRow::Names kOwnNames{"rankrank", "rankname", "rankpoint", "rankduanwei"};

// Shared by the list and the own row, so both show the tier alike; just the rank text differs.
void ShowWithTier(RankRow& row, const core::Paihang& ph, std::string_view rankText) {
    row.ShowEntry(ph, NameAndLevel(ph.name, ph.lv), rankText);
    core::ShowGraded(row.detail, ph.duanwei, TierGrade(ph.duanwei));
    row.detail.Show();
}

}  // namespace

/// A row of the arena's ranking.
class PvpRankPref : public RankRow {
public:
    PvpRankPref() : RankRow("PvpRankPref", {}) { MinHeight(66); }

    void UpdateShow(const core::Paihang& ph) { ShowWithTier(*this, ph, std::to_string(ph.rank)); }
};

ArenaRanking::ArenaRanking(core::Game& game, PvpTeamManager& screen)
    : game_(game),
      screen_(screen),
      mainrank(screen.AddSubPage("mainrank", "竞技排行")),
      rankGrid(mainrank.Body().Add<ui::List<PvpRankPref>>("rankGrid").WhenEmpty("虚位以待")),
      own_(mainrank.Body().Add<RankRow>("ownRow", kOwnNames)) {
    rankGrid.Content().Gap(6);
    own_.MinHeight(ui::theme::kRowHeight).SetSelected(true);
    screen.AddEntry("OnClickRank", "榜", "排行", [this] { OnClickRank(); });
    // An empty reply is ignored, so the page neither opens nor loses its rows.
    game.channel.OnReply("getpvprank", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) Rank(reply.pstr);
    });
}

// On refusal the player gets a tip and nothing is sent.
void ArenaRanking::OnClickRank() {
    if (!game_.rankings.TryQuery()) return game_.tips.Add(core::RankingAllowance::kRefusal);
    game_.channel.SetAction2000("getpvprank");
}

// The own rank comes as text from the board, while listed rows print their number.
void ArenaRanking::Rank(std::string_view info) {
    const RankingBoard board(info, kRowsShown);
    screen_.ShowSubPage(mainrank);
    rankGrid.Show(board.rows);
    ShowWithTier(own_, board.own, board.OwnRankText());
}

}  // namespace kw::social
