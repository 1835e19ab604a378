/*
 * Covers the friend lists and private messages, player and name cards, comment boards, rankings
 * and the group link. Three helpers bring a client to a starting point: the friends screen after a
 * first poll, a player card for a given id, or the comment board of 赵云. From there a test taps,
 * waits and compares the commands, and most of these checks are exact lists, so a command sent too
 * often fails as surely as a missing one. Several tests depend on times measured in seconds, and
 * their waits stop just before or just after a limit.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "base/text.h"
#include "core/records/friend.h"
#include "core/records/map_info.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/settings.h"
#include "core/state/kw_manager.h"
#include "generals/details/wujiang_info_manager.h"
#include "generals/generals.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/roster/roster.h"
#include "platform/memory_device.h"
#include "social/friends/ranking_board.h"
#include "support/client.h"
#include "ui/widgets/boxes.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using namespace testing;
using testing::Contains;

/// At the friends screen, after the first poll has brought a private message and two requests.
Client AtFriends() {
    // The wait comes before opening, so that the poll at three seconds has already filled the
    // lists. Opening sends commands of its own, which the last call clears away.
    auto client = Enter();
    client.Wait(3.5);
    client.Tap("OpenFriend");
    client.Sent();
    return client;
}

// Builds the player on the spot, so a card can be opened for an id that is on no list. The name
// and level given here are what the tests then find in the chat.
void OpenCard(Client& client, std::string id) {
    client.Game().navigator.OpenPlayerFrame(core::Friend(std::move(id), "某人", 30, client.Game().state));
}

// Emits the board's signal directly instead of tapping for it. The general must be selected first,
// since the board belongs to him, and Settle gives the comments time to arrive. The record is not
// cleared, so getwujiangliuyan,4 is still in it.
void OpenGeneralsBoard(Client& client) {
    generals::MyWujiangsManager& roster = *client.Features().generals.screen;
    roster.Open();
    roster.Select(client.Game().state.GetWujiangByName("赵云"));
    roster.commentsRequested.Emit();
    client.Settle();
}

TEST(Friends, ReadsAndAnswersAPrivateMessage) {
    auto client = AtFriends();
    EXPECT_TRUE(client.Shows("好友(4/60)"));
    EXPECT_EQ(client.Text("fname"), "洛水之神 Lv.47");
    EXPECT_EQ(client.Count("newtip"), 1);
    EXPECT_FALSE(client.IsShown("SendmessageToFriend"));
    client.Tap("FriendlistPref");
    EXPECT_EQ(client.Count("newtip"), 0);

    // Even a refused message starts the gap.
    client.Tap("SendmessageToFriend");
    // The tap above, with nothing typed yet, was refused but started the one-second gap, so this
    // message is refused for its timing. It stays in the input and goes out after the wait without
    // being typed again.
    client.Type("msgInput", "来了,走");
    client.Tap("SendmessageToFriend");
    EXPECT_TRUE(client.Shows("发言间隔时间不能少于1秒"));
    client.Wait(1);
    client.Tap("SendmessageToFriend");
    // The comma is widened in the command, while the player's own row below keeps it as typed.
    EXPECT_THAT(client.Sent(), ElementsAre("sendmessagetofriend,20013,来了，走"));
    client.Wait(3.2);
    EXPECT_THAT(client.Texts("msgcontent"), ElementsAre(StartsWith("在吗"), "来了,走", "这就拉你进队。"));
}

TEST(Friends, AsksWhoCanBeWatchedOnlyWhileTheListsAreShown) {
    auto client = AtFriends();
    EXPECT_EQ(client.Count("guanzhanbtn"), 1);
    client.Wait(10.1);
    // Two five-second intervals fit into 10.1 seconds. The request made on opening was cleared by
    // AtFriends and does not count here.
    EXPECT_THAT(client.Sent(), ElementsAre("updatefriendpvpguanzhaning,", "updatefriendpvpguanzhaning,"));
    client.Tap("Fanhui");
    client.Wait(10);
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(Friends, TheWatchIntervalCountsOnAcrossOpenings) {
    auto client = AtFriends();
    client.Wait(3);
    client.Tap("Fanhui");
    client.Wait(5);
    client.Tap("OpenFriend");
    EXPECT_THAT(client.Sent(), ElementsAre("updatefriendpvpguanzhaning,")) << "only the one sent on opening";
    // Only time on the screen counts: 3 seconds before closing and 1.9 now make 4.9, so nothing is
    // sent yet. Another 0.2 passes five. The five hidden seconds between add nothing, and the
    // opening neither resets the count nor completes it.
    client.Wait(1.9);
    EXPECT_THAT(client.Sent(), IsEmpty());
    client.Wait(0.2);
    EXPECT_THAT(client.Sent(), ElementsAre("updatefriendpvpguanzhaning,")) << "five seconds shown in all";
}

TEST(Friends, TheLoadingBlockerAndANameCardsGeneralHoldTheGuard) {
    auto client = Enter();
    const core::PopupGuard& guard = client.Game().guard;
    // The blocker is shown by hand, without a command behind it, to prove that its visibility
    // alone holds the guard.
    ui::Node& blocker = client.Game().screens.zhedangInter;
    blocker.Show();
    EXPECT_TRUE(guard.IsFriendInterActive());
    blocker.Hide();
    EXPECT_FALSE(guard.IsFriendInterActive());

    // Filling the name card's general is enough to open it, and the guard must be released when it
    // is closed.
    client.Features().generals.roster->nameCardGeneral.Init(*client.Game().state.GetWujiangByName("赵云"));
    EXPECT_TRUE(guard.IsFriendInterActive());
    client.Tap("CloseWujiangInfo");
    EXPECT_FALSE(guard.IsFriendInterActive());
}

TEST(Friends, SearchesAsksAndAnswersRequests) {
    auto client = AtFriends();
    client.Tap("InitAddInter");
    EXPECT_EQ(client.Count("TuijianOrSearchFirenPref"), 5);
    client.Type("searchInput", "查无此人");
    client.Tap("Search");
    EXPECT_TRUE(client.Shows("没有找到符合的玩家"));
    client.Type("searchInput", "白马义从");
    client.Tap("Search");
    client.Tap("Add");
    client.Tap("RequestYes");
    client.Tap("Yes");
    client.Tap("No");
    EXPECT_EQ(client.Count("FriendRequest"), 0);
    EXPECT_THAT(client.Sent(),
                ElementsAre("shuaxintuijianfriend,", "searchfriend,查无此人", "searchfriend,白马义从",
                            "addfriend,20045,你好，我是云中子龙", "agreeaddfriend,20042", "disagreeaddfriend,20044"));
    // Leaves time for one more poll before counting. The list stood at four in AtFriends and has
    // grown by two.
    client.Wait(3.2);
    client.Tap("OnClickFriendList");
    EXPECT_TRUE(client.Shows("好友(6/60)"));
}

TEST(Friends, ThePlayerCardOffersWhatSuitsTheList) {
    auto client = Enter();
    struct Case {
        std::string id, button, command;
    };
    // One id for each kind of relation: a friend can be removed, a blocked player unblocked and
    // another player blocked. The invitation to spar is offered to the friend alone.
    for (const Case& each :
         {Case{"20012", "text:删除好友", "removefriend,20012"}, Case{"20021", "text:解除屏蔽", "removeblacklist,20021"},
          Case{"20041", "text:屏蔽消息", "addblacklist,20041"}}) {
        OpenCard(client, each.id);
        EXPECT_EQ(client.IsShown("yaoqingqiecuo"), each.id == "20012");
        client.Tap(each.button);
        EXPECT_THAT(client.Sent(), ElementsAre(each.command));
    }
    // The player's own id opens no card.
    OpenCard(client, client.Game().state.id);
    EXPECT_FALSE(client.IsShown("playerFrameInter"));

    // This id is on no list. Writing to him puts him among the recent contacts under the name and
    // level that OpenCard supplied.
    OpenCard(client, "777");
    client.Tap("text:发送消息");
    EXPECT_EQ(client.Text("listcaption"), "最近");
    EXPECT_EQ(client.Text("chatname"), "某人 Lv.30");
    EXPECT_THAT(client.Texts("fname"), Contains("某人 Lv.30"));
}

TEST(Friends, ANameCardOpensItsGeneralsAndNeverHalfFilled) {
    auto client = Enter();
    client.ExpectErrors();
    // The card breaks off after the level. It must not open with the fields it has, while the
    // complete one below does.
    client.Server().Once("getmingpian", Reply().Pstr("甲,50"));
    client.Send("getmingpian", "1");
    EXPECT_FALSE(client.IsShown("mingpianInter"));

    OpenCard(client, "20011");
    client.Tap("OnClickChakanmingpian");
    EXPECT_EQ(client.Text("mpname"), "江东小霸王Lv.60");
    client.Tap("MingpianwujiangPref#4");
    client.Tap("CloseWujiangInfo");
    EXPECT_TRUE(client.IsShown("mingpianInter"));
}

TEST(Comments, AreOrderedPostedAndAgreedWith) {
    auto client = Enter();
    OpenGeneralsBoard(client);
    EXPECT_THAT(client.Texts("fn"),
                ElementsAre(StartsWith("江东"), StartsWith("卧龙"), StartsWith("南阳"), StartsWith("锦帆")));
    EXPECT_FALSE(client.IsShown("Delete"));
    // The first agreement gets an empty reply, which does not count as success, so no tip appears.
    // The second gets the usual one and raises the number.
    client.Server().Once("wujiangliuyanagree", Reply());
    client.Tap("Agree");
    EXPECT_FALSE(client.Shows("点赞成功"));
    client.Tap("Agree");
    EXPECT_EQ(client.Text("agreenum"), "129");
    EXPECT_TRUE(client.Shows("点赞成功"));

    // Nine is one below the lower limit and 121 one above the upper, while ten is just enough. The
    // input is cleared in all three cases, but only the last text is sent, which makes the fifth
    // comment on the board.
    for (const auto& [length, tip] : {std::pair{9, "不能少于10个字"}, {121, "不能超过120个字"}, {10, "评论成功"}}) {
        client.Type("mapliuyanInput", std::string(length, 'a'));
        client.Tap("SendMapliuyan");
        EXPECT_TRUE(client.Shows(tip));
        EXPECT_EQ(client.Text("mapliuyanInput"), "");
    }
    EXPECT_THAT(client.Sent(), ElementsAre("getwujiangliuyan,4", "wujiangliuyanagree,4,2", "wujiangliuyanagree,4,2",
                                           "wujiangliuyan,4,aaaaaaaaaa"));
    EXPECT_EQ(client.Count("MapliuyanPref"), 5);
}

TEST(Comments, TheCampaignAndTheMapHaveBoardsThatAModeratorMayPrune) {
    auto client = Enter();
    core::Game& game = client.Game();
    // The game holds its settings as const, so the test writes through a cast. It has to happen
    // before the board opens, since the delete button is offered according to this list.
    const_cast<core::Settings&>(game.settings).moderatorIds = {game.state.id};
    game.state.piannow = 3;
    game.navigator.GetMapliuyan();
    client.Settle();
    EXPECT_FALSE(client.IsShown("wujiangrankbtn"));
    client.Tap("Delete");
    client.Server().Once("mapliuyan", Reply().Status(10));
    client.Type("mapliuyanInput", "0123456789");
    client.Tap("SendMapliuyan");
    EXPECT_TRUE(client.Shows("需要间隔1小时才能再次评论"));
    // Reading and deleting use campaign 3 as it is, while posting adds 2000 to it, which gives
    // 2003.
    EXPECT_THAT(client.Sent(), ElementsAre("getmapliuyanzhanyi,3", "mapliuyandelete,3,2", "mapliuyan,2003,0123456789"));

    // With this screen hidden, the same call opens the board of the current map instead of the
    // campaign's.
    game.screens.kwgame.Hide();
    // Chapter 201 has no board: it gives the tip and sends nothing. Chapter 200 follows to show
    // that the refusal does not stick.
    for (const int chapter : {201, 200}) {
        game.state.currentMap->zhangjieId = chapter;
        game.navigator.GetMapliuyan();
    }
    client.Settle();
    EXPECT_TRUE(client.Shows("此关卡没有评论"));
    EXPECT_THAT(client.Sent(), ElementsAre("getmapliuyan,200"));
}

TEST(Rankings, PutThePlayerWhereHisPresentScoreBelongs) {
    struct Case {
        int power;
        std::string order, rank;
    };
    for (const Case& each : {Case{85, "a1 me2 b3", "2"}, Case{80, "a1 b2 me3", "3"}, Case{61, "a1 b2 c3", "4"},
                             Case{60, "a1 b2 c3", "999+"}}) {
        const std::string text =
            fmt::format("me,我,0,{},9|a,甲,1,90,9|b,乙,2,80,9|me,我,3,75,9|c,丙,4,70,9|d,丁,5,60,9", each.power);
        const social::RankingBoard board(text, 3);
        std::vector<std::string> rows;
        for (const core::Paihang& row : board.rows) rows.push_back(row.id + std::to_string(row.rank));
        EXPECT_EQ(Join(rows, " "), each.order);
        EXPECT_EQ(board.OwnRankText(), each.rank);
    }
}

TEST(Rankings, AGeneralsRankingCountsAgainstTheAllowance) {
    auto client = Enter();
    OpenGeneralsBoard(client);
    // Ten queries use up the allowance. The eleventh gives the tip and sends no command, so the
    // count below stays at ten.
    for (int query = 0; query < 10; ++query) {
        client.Tap("wujiangrankbtn");
        EXPECT_EQ(client.Text("mywujiangrank"), "4");
        client.Tap("CloseWjrank");
    }
    client.Tap("wujiangrankbtn");
    EXPECT_TRUE(client.Shows("排行榜查询过于频繁"));
    EXPECT_THAT(client.Sent(), Contains("getwujiangrank,4").Times(10));
}

TEST(GroupLink, OpensOnlyAWebAddress) {
    auto client = Enter();
    client.Tap("OpenShezhi");
    // Used up by the first tap, which must open nothing. The second tap gets the usual reply, and
    // its address is the only one that reaches the browser.
    client.Server().Once("jiaqun", Reply().Pstr("file:///etc/passwd"));
    client.Tap("GetJiaqunurl");
    client.Tap("GetJiaqunurl");
    EXPECT_THAT(client.Device().browser.opened, ElementsAre("https://example.com/group"));
}

}  // namespace
}  // namespace kw::test
