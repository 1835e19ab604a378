/*
 * Plays a room's fights in turn. AddZB lists a fight and schedules it, ZhandouFight opens the
 * battle screen, and RecordWinner fills in the row, then goes on to the next fight or to
 * FightOver. While a fight awaits its winner, index is its number and currenzhanbao its row.
 */
#include "social/arena/fight_series.h"

#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/pvpteam.h"
#include "core/records/userzhudirank.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "social/arena/arena_rules.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr float kPauseSeconds = 2;

}  // namespace

FightSeries::FightSeries(core::Game& game, ui::Node& arena)
    : zhanbaoInter(arena.Add<ui::Page>("zhanbaoInter", "战况", "backbtn",
                                       [this] { game_.channel.SetAction2000("getzhudirank"); })),
      game_(game),
      zbgrid(zhanbaoInter.Body().Add<ui::List<Pvpzhanbao>>("zbgrid")) {}

// The fights are gathered in a local list, and the running series is closed only once that list is
// complete, so a throw leaves it untouched. Three inits with the last one empty make two fights;
// surplus actions are ignored.
void FightSeries::Start(const core::Pvpteam& room) {
    if (room.allactions.size() < room.allinits.size()) throw MalformedText("a fight has no actions");
    std::vector<Duel> fights;
    for (std::size_t fight = 0; fight < room.allinits.size(); ++fight) {
        // A list may end with its separator.
        if (!room.allinits[fight].empty()) fights.emplace_back(room.allinits[fight], room.allactions[fight]);
    }
    if (fights.empty()) throw MalformedText("a series has no fight");

    Close();
    fights_ = std::move(fights);
    index = 0;
    ownSide_ = room.GetTeamCode(game_.state.id);
    zhanbaoInter.Show();
    AddZB();
}

// The job and the row pointer go before the rows do, so neither a delayed fight nor a late winner
// can reach a cleared list.
void FightSeries::Close() {
    iswillfight.Cancel();
    currenzhanbao = nullptr;
    zbgrid.Clear();
    zhanbaoInter.Hide();
}

// The way back is hidden during the pause and returns when the fight opens.
void FightSeries::AddZB() {
    zhanbaoInter.BackButton().Hide();
    currenzhanbao = &zbgrid.Append(fights_[index], ownSide_, game_.screens);
    zbgrid.ScrollToEnd();
    iswillfight = zhanbaoInter.After(kPauseSeconds, [this] { ZhandouFight(); });
}

void FightSeries::ZhandouFight() {
    // The way out, should the battle screen come back without a winner.
    zhanbaoInter.BackButton().Show();
    game_.screens.OpenPvpZhandou(fights_[index].initinfo, fights_[index].actions, false);
}

// Without an open row the winner belongs to no fight of the series and is ignored.
void FightSeries::RecordWinner(std::string_view name, int side) {
    if (!currenzhanbao) return;
    iswillfight.Cancel();
    std::exchange(currenzhanbao, nullptr)->UpdateShow(name, side);
    // With three fights, index 1 and 2 lead to another fight and 3 ends the series.
    ++index < std::ssize(fights_) ? AddZB() : FightOver(side);
}

// Whoever wins the last fight has won the series.
void FightSeries::FightOver(int lastWinner) {
    for (Pvpzhanbao* row : zbgrid.Rows()) row->OfferReplay();
    zhanbaoInter.BackButton().Show();
    const bool won = lastWinner == ownSide_;
    zbgrid.Append(won ? "您获得了胜利！" : "你被击败了！");
    if (won && EarnsWinReward(game_.state.uzdrk->pvpvicnum)) zbgrid.Append("累计胜场奖励已发放到邮件");
    zbgrid.ScrollToEnd();
}

}  // namespace kw::social
