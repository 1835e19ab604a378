/*
 * Fills the add page: an upper list that shows either recommendations or a search result, and
 * below it the open friend requests. Opening the page resets the upper part and asks for
 * recommendations; a search result changes the caption, hides the refresh button and reuses the
 * same list. The requests come from the player's stored messages and are rebuilt when the page
 * opens and when an answer gets its reply.
 */
#include "social/friends/friend_finder.h"

#include "core/channel/kw_game_manager.h"
#include "core/records/user_friends.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/state/player_text.h"
#include "social/friends/friend_rows.h"
#include "social/friends/friends_manager.h"
#include "social/friends/request_composer.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

// Runs as the initialiser of requestGrid, the last member, so this section is added after the
// recommendations.
ui::List<FriendRequest>& AddRequests(ui::Column& page) {
    page.Add<ui::Divider>();
    page.Add<ui::Label>("caption", "好友申请", ui::kStrong).Accent();
    return page.Add<ui::List<FriendRequest>>("requestGrid").WhenEmpty("暂无申请").Grow(0).Height(190);
}

}  // namespace

FriendFinder::FriendFinder(core::Game& game, FriendsManager& screen, RequestComposer& composer)
    : game_(game),
      screen_(screen),
      composer_(composer),
      searchLine_(screen.add.Add<ui::Row>()),
      searchInput(searchLine_.Add<ui::InputField>("searchInput", "输入玩家的名字或编号").Grow()),
      heading_(screen.add.Add<ui::Row>().Height(ui::theme::kTapSize)),
      caption_(heading_.Add<ui::Label>("listcaption", ui::kStrong).Accent().Grow()),
      refresh_(heading_.Add<ui::Button>("ShuaxinTuijianList", "换一批", [this] { ShuaxinTuijianList(); })),
      tuijianGrid(screen.add.Add<ui::List<TuijianOrSearchFirenPref>>("tuijianGrid")),
      requestGrid(AddRequests(screen.add)) {
    screen.tabs.AddTab("InitAddInter", "添加", [this] { InitAddInter(); });
    screen.closed.Connect([&composer] { composer.RequestCancel(); });
    searchLine_.Add<ui::Button>("Search", "搜索", [this] { Search(); }).Main().Width(80);
    searchInput.OnSubmit([this] { Search(); });
    refresh_.Compact().Width(80);
    tuijianGrid.Content().Gap(ui::theme::kTight);
    requestGrid.Content().Gap(ui::theme::kTight);

    game.channel.OnReply("shuaxintuijianfriend", [this](const core::Reply& reply) {
        // An empty reply leaves the list as it stands.
        if (!reply.pstr.empty()) UpdateShowTuijianOrSearchList(ReadRecords<core::Friend>(reply.pstr, '_', game_.state));
    });
    game.channel.OnReply("searchfriend", [this](const core::Reply& reply) {
        // An empty reply means no match: the empty list lets the grid show its text for a search
        // without result.
        if (reply.pstr.empty()) return SearchCallback({});
        SearchCallback({std::make_shared<core::Friend>(reply.pstr, game_.state)});
    });
    // FriendRequest::Answer takes the message out of the stored ones, so this rebuild drops its
    // row.
    game.channel.OnReply({"agreeaddfriend", "disagreeaddfriend"}, [this](const core::Reply&) { Updaterequestlist(); });
}

void FriendFinder::InitAddInter() {
    screen_.ShowAddPage();
    // This and the next lines undo what an earlier search left. The text is blank because the
    // recommendations have yet to arrive, and "not found" would be wrong meanwhile.
    tuijianGrid.SetEmptyText("");
    caption_.SetText("推荐好友");
    refresh_.Show();
    ShuaxinTuijianList();
    Updaterequestlist();
}

void FriendFinder::ShuaxinTuijianList() { game_.channel.SetAction2000("shuaxintuijianfriend"); }

void FriendFinder::Search() {
    // Keeps the typed text when the gate refuses, so the player can try again.
    if (game_.channel.SetAction2000("searchfriend", core::MsgStrReplace(searchInput.Text()))) searchInput.SetText("");
}

void FriendFinder::SearchCallback(const Records<core::Friend>& list) {
    caption_.SetText("搜索结果");
    refresh_.Hide();
    tuijianGrid.SetEmptyText("没有找到符合的玩家");
    UpdateShowTuijianOrSearchList(list);
}

void FriendFinder::UpdateShowTuijianOrSearchList(const Records<core::Friend>& list) {
    tuijianGrid.Show(list, game_, composer_);
    tuijianGrid.ScrollToStart();
}

void FriendFinder::Updaterequestlist() {
    requestGrid.Clear();
    for (const auto& message : game_.state.userfriends->messages) {
        if (message->messageType == "addfriend") requestGrid.Append(game_).UpdateShow(message);
    }
}

}  // namespace kw::social
