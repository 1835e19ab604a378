/*
 * Runs the rankings page, from the request to the rows on screen. A button sends the command of
 * its board, and the page changes only when the reply comes: InitPaihang then opens it, builds the
 * Standings, fills the list, marks the matching chip and writes the player's own line. The table
 * from Boards() drives the chips, the commands and the reply handlers alike.
 */
#include "city/rankings/ranking_panel.h"

#include "city/rankings/paihangbangpref.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/friend.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/ranking_allowance.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

constexpr int kLeastLevel = 10;

struct GroupTab {
    const char *chips, *tab;
    std::string_view caption;
};

/// In the order of BoardGroup.
constexpr GroupTab kGroups[] = {{"zhanlibang", "OnclickZhanlibang", "战力"},
                                {"jindubang", "Onclickjindubang", "进度"},
                                {"xielibang", "Onclickxielibang", "协力"},
                                {"lianmengbang", "OnClicklianmengbang", "联盟"}};

ui::Label& AddBanner(ui::Page& page) {
    ui::Stack& sky = page.Top().Add<ui::Stack>("banner").Height(72).Skin(ui::picture::Background("dusk"));
    ui::Stack& ribbon = sky.Add<ui::Stack>().Size(250, 40).Skin("skin/ribbon");
    return ribbon.Add<ui::Label>("phtype", ui::kHeading).Outlined().OneLine();
}

}  // namespace

RankingPanel::RankingPanel(core::Game& game)
    : game_(game),
      paihang(game.screens.kwmain.Add<ui::Page>("paihang", "排行榜", "PaihangBack", [this] { PaihangBack(); })),
      phtype(AddBanner(paihang)) {
    // Each step adds to the page's body, so the order of the calls puts the chips above the list
    // and the player's own line below it.
    AddGroups();
    paihangGrid = &paihang.Body().Add<ui::List<Paihangbangpref>>("paihangGrid").WhenEmpty("虚位以待");
    paihangGrid->Content().Gap(ui::theme::kTight);
    paihangGrid->OnPick([this](Paihangbangpref& row) { OpenCard(row); });
    AddOwnStanding();

    for (const Board& board : Boards()) {
        // The handler may keep a reference to the board, because Boards() views a constant table
        // that lives as long as the program.
        game.channel.OnReply(board.word, [this, &board](const core::Reply& reply) {
            if (!reply.pstr.empty()) InitPaihang(board, reply.pstr);
        });
    }
    // This reply opens the page without touching its contents, so the board shown last stays.
    game.channel.OnReply("getxielirank", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) Open();
    });
}

void RankingPanel::AddGroups() {
    for (int group = 0; const GroupTab& tab : kGroups) {
        groups_.push_back(&paihang.Body().Add<ui::Tabs>(tab.chips, ui::Toggle::Style::Chip));
        // The group is captured by value, since the counter moves on while the tabs are being
        // built.
        paihang.TabBar().AddTab(tab.tab, tab.caption, [this, group] { ShowGroup(group); });
        ++group;
    }
    for (const Board& board : Boards()) {
        // groups_ was filled in the order of kGroups, so the enum's value is the index of the
        // right chips.
        groups_[static_cast<int>(board.group)]->AddTab(board.button, board.title, [this, &board] { Ask(board); });
    }
    // Comes last because it needs the chips of every group to exist; it leaves only the first ones
    // visible.
    ShowGroup(0);
}

void RankingPanel::AddOwnStanding() {
    ui::Plate& own = paihang.Body().Add<ui::Plate>("own").Fretted().AsRow();
    myrankl = &own.Add<ui::Label>("myrankl", ui::kStrong).Accent().Width(46).Centred().OneLine();
    mynamel = &own.Add<ui::Label>("mynamel").Grow().OneLine();
    mypowertype = &own.Add<ui::Label>("mypowertype", ui::kSmall).Muted();
    mypowerl = &own.Add<ui::Label>("mypowerl", ui::kStrong).Accent();
}

void RankingPanel::ShowGroup(int group) {
    paihang.TabBar().Select(group);
    for (ui::Tabs* chips : groups_) chips->SetShown(chips == groups_[group]);
}

// Tells the player about a refusal itself, so callers just stop when it returns false.
bool RankingPanel::MayQuery() {
    const bool allowed = game_.rankings.TryQuery();
    if (!allowed) game_.tips.Add(core::RankingAllowance::kRefusal);
    return allowed;
}

void RankingPanel::Paihang() {
    if (game_.state.userziyuan->lv < kLeastLevel) return game_.tips.Add("10级以下不能查询排行榜");
    // Only sends the request; the hub stays in view until an answer that is not empty arrives.
    if (MayQuery() && !game_.guard.IsFriendInterActive()) game_.channel.SetAction2000(Boards().front().word);
}

void RankingPanel::Ask(const Board& board) {
    // The guard is asked first, so a blocked click does not reach the allowance.
    if (!game_.guard.IsFriendInterActive() && MayQuery()) game_.channel.SetAction2000(board.word);
}

void RankingPanel::Open() {
    game_.screens.main.Hide();
    paihang.Show();
}

void RankingPanel::InitPaihang(const Board& board, std::string_view info) {
    Open();
    // The object ends with this call, but its records are shared, so the rows can go on using
    // them.
    const Standings standings(info, board);
    phtype.SetText(board.title);
    paihangGrid->Show(standings.rows, board);
    paihangGrid->ScrollToStart();
    // Compares pointers, not ids: Standings inserts the own record itself into the rows. If it was
    // cut off or has no place, no row is selected.
    for (Paihangbangpref* row : paihangGrid->Rows()) row->SetSelected(row->ph == standings.own);

    const int group = static_cast<int>(board.group);
    const auto first = std::ranges::find(Boards(), board.group, &Board::group);
    // The board is an element of the table, so the distance to its group's first entry is its
    // chip. For "getchiyourank", entry 6 minus entry 3 gives chip 3. The other groups get -1,
    // which is no chip's index.
    for (ui::Tabs* chips : groups_) chips->Select(chips == groups_[group] ? static_cast<int>(&board - &*first) : -1);
    ShowGroup(group);

    const core::Paihang& own = *standings.own;
    ShowOwner(*mynamel, own, board);
    // Only a player without a place reads "100+"; one who is placed below the visible rows still
    // sees the number.
    myrankl->SetText(own.rank == Standings::kUnplaced ? "100+" : std::to_string(own.rank));
    mypowertype->SetText(board.caption);
    mypowerl->SetText(board.ownScore(own.power));
}

void RankingPanel::OpenCard(const Paihangbangpref& row) {
    game_.navigator.OpenPlayerFrame(core::Friend(row.ph->id, row.ph->name, row.ph->lv, game_.state));
}

void RankingPanel::PaihangBack() {
    // While the guard is active the page stays open, and neither the hub nor the navigator is
    // touched.
    if (game_.guard.IsFriendInterActive()) return;
    paihang.Hide();
    game_.screens.main.Show();
    game_.navigator.Shoucheng();
}

}  // namespace kw::city
