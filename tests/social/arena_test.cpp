/*
 * Drives the arena through a test client and a scripted server, from the entry limits and the
 * search for a match to the draft, the series of battles, spectating, sparring and the tuning of
 * generals. A test queues replies with Once or Always, taps controls by name, lets time pass with
 * Wait, then checks what is shown and which commands went out. Sent hands over the commands
 * gathered since the previous call, so a call whose result is ignored clears the record for the
 * next check. ShownNames and the point budgets of Tuning are tested directly, without a client.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "base/text.h"
#include "core/records/pvpteam.h"
#include "core/state/kw_manager.h"
#include "social/arena/arena.h"
#include "social/arena/arena_rules.h"
#include "social/arena/draft_panel.h"
#include "social/arena/tuning_rules.h"
#include "support/battles.h"
#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using namespace testing;
using testing::Contains;

/// A room in which the first player has placed 赵云 and the second 吕布. `states` are those of both players.
std::string Room(std::string_view firstId, int step, std::string_view states = "0_0",
                 std::string_view status = "pick") {
    // `states` fills two fields, since the underscore is also the separator: Room("1", 2, "1_0")
    // begins 1_2_1_0_甲_乙. The second player's id is fixed at 2, which the test of hidden names
    // relies on.
    return fmt::format("{}_2_{}_甲_乙_60_58_{}_{}_30_____赵云+骑+4_____吕布+骑+33____", firstId, states, step, status);
}

// Ends by emptying the command record, so that a test starting here sees its own commands and the
// polls that follow, but not the search.
Client InDraft() {
    auto client = Enter();
    client.Tap("OnClickJingji");
    client.Tap("matchorcancel");
    client.WaitUntilShown("banpickInter");
    client.Sent();
    return client;
}

// The match poll goes on during the draft and lands among the commands according to the waits.
// Without it the exact order of the rest can be compared. This empties the record too.
std::vector<std::string> Commands(Client& client) {
    std::vector<std::string> sent = client.Sent();
    std::erase(sent, "pvpmatching,");
    return sent;
}

TEST(Arena, RefusesPlayersWhoAreNotReady) {
    // Each player falls one short of a single limit: level 19 where 20 is needed, then nine
    // generals out of ten at a level that passes.
    for (const auto& [player, tip] : {std::pair{Player().Level(19), "需要20级才能进入竞技场"},
                                      {Player().Level(20).Generals(9), "至少需要10个武将才能进入竞技场"}}) {
        auto client = Enter(player);
        client.Tap("OnClickJingji");
        EXPECT_TRUE(client.Shows(tip));
        EXPECT_THAT(client.Sent(), IsEmpty());
    }
}

TEST(Arena, ShowsTheStandingTheRankingAndTheReports) {
    auto client = Enter();
    client.Tap("OnClickJingji");
    EXPECT_EQ(client.Text("jjsdesc"), "5场战斗胜利4场将晋级成功");
    EXPECT_EQ(client.Text("jjszhanji"), "3战2胜");
    client.Tap("OnClickRank");
    EXPECT_EQ(client.Count("PvpRankPref"), 10);
    EXPECT_EQ(client.Text("rankrank"), "4");
    client.Tap("RankBack");
    client.Tap("OnClickZhanbao");
    // The suffix counts from zero, so this is the second share button, and the command checked
    // below carries 7002.
    client.Tap("Fenxiang#1");
    client.Tap("Huifang");
    EXPECT_THAT(client.Sent(), IsSupersetOf({"enterpvp,", "getpvprank,", "getyanwuzhanbao,", "yanwufenxiang,7002"}));
    EXPECT_TRUE(client.IsShown("zhandou"));
}

TEST(Arena, HoldsThePlayerWhileItSearchesOnceASecond) {
    auto client = Enter();
    client.ExpectErrors();
    // The failing reply is used up first, then status 1 keeps the search going. Three polls within
    // 3.2 seconds show that one failure does not stop the rhythm of one a second.
    client.Server().Once("pvpmatching", Reply::HeadStatus(10000));
    client.Server().Always("pvpmatching", Reply().Status(1));
    client.Tap("OnClickJingji");
    client.Tap("matchorcancel");
    client.Tap("BackSgmain");
    EXPECT_TRUE(client.Shows("匹配中无法进行此操作"));
    client.Wait(3.2);
    EXPECT_THAT(client.Sent(), Contains("pvpmatching,").Times(3));

    client.Tap("matchorcancel");
    client.Wait(3);
    // The match is exact, so a single poll during the three seconds after the cancel would fail
    // it.
    EXPECT_THAT(client.Sent(), ElementsAre("pvpmatchcancel,"));
    client.Tap("BackSgmain");
    EXPECT_TRUE(client.IsShown("kwmain"));
}

TEST(Arena, DraftsBansAndPlaysTheSeries) {
    auto client = InDraft();
    EXPECT_EQ(client.Text("name2"), "未知");
    client.Tap("text:赵云");
    client.Tap("text:关羽");  // The step's one place is taken.
    client.Tap("PvpBpPref");
    client.Tap("text:关羽");
    client.Tap("surebtn");
    // 赵云 is general 4 and 关羽 general 2. The first tap on 关羽 sends nothing; tapping the slot
    // cancels 4, and only then does 2 go out.
    EXPECT_THAT(Commands(client), ElementsAre("pvppick,4,0", "pvppickcancel,4,0", "pvppick,2,0", "pvppicksure,0"));
    for (int turn = 0; turn < 2; ++turn) {
        // A little over a second lets one poll bring the next step. Generals already picked by
        // either side must be gone from the choice by then.
        client.Wait(1.1);
        EXPECT_THAT(client.Texts("wujiangname"), Not(Contains(AnyOf("关羽", "吕布"))));
        client.Tap("surebtn");
    }
    client.Wait(1.1);
    client.Sent();

    EXPECT_EQ(client.Text("name2"), "卧龙岗主");
    // Three taps give two ban commands, 26 and then 33, and leave a single ban mark: a second
    // choice moves the ban instead of adding one.
    for (const char* slot : {"PvpBpPref#0", "PvpBpPref#6", "PvpBpPref#5"}) client.Tap(slot);
    EXPECT_EQ(client.Count("ban"), 1);
    // Calls the panel directly instead of tapping a control, so Settle is needed before the next
    // tap.
    client.Features().social.arena->draft->PvpHelp("2");
    client.Settle();
    client.Tap("surebtn");
    EXPECT_THAT(Commands(client), ElementsAre("pvpban,26", "pvpban,33", "pvphelp,2", "pvpbansure,"));

    client.WaitUntilShown("zhanbaoInter");
    EXPECT_FALSE(client.IsShown("backbtn"));
    client.Sent();
    client.WaitUntilShown("zhandouresult", 120);
    // The room is not polled while the battles play; a poll here would mean that the draft still
    // runs behind them.
    EXPECT_THAT(client.Sent(), Not(Contains("pvpmatching,")));
    // The winners are compared by battle: the first side takes battles 0 and 2, the second side
    // battle 1, which makes the series two to one for the player.
    EXPECT_THAT(client.Texts("vicname"),
                ElementsAre(client.Text("zhandouname1#0") + " 胜", client.Text("zhandouname2#1") + " 胜",
                            client.Text("zhandouname1#2") + " 胜"));
    EXPECT_THAT(client.Texts("zhandouresult"), ElementsAre("您获得了胜利！", "累计胜场奖励已发放到邮件"));
    client.Tap("backbtn");
    EXPECT_TRUE(client.IsShown("mainmain"));
    EXPECT_EQ(client.Game().state.currentPvpteam, nullptr);
}

TEST(Arena, KeepsItsRoomAndItsPollThroughMalformedReplies) {
    auto client = InDraft();
    client.ExpectErrors();
    const std::string& id = client.Game().state.id;
    // A good room comes first, with the player's state at 1, and then one that breaks off after
    // the 30. The waiting tip and the refused pick show that the first is still in force after the
    // second.
    client.Server().Once("pvpmatching", Reply().Pstr(Room(id, 2, "1_0")));
    client.Server().Once("pvpmatching", Reply().Pstr("1_2_0_0_甲_乙_60_58_6_pick_30"));
    client.Wait(2.2);
    EXPECT_EQ(client.Text("waittip"), "你正在等待对手选择");
    client.Tap("text:关羽");
    EXPECT_TRUE(client.Shows("确定后无法选取武将"));

    // The room itself is readable here, but the battle data beside it is not. The room has to stay
    // open and keep polling, or the "over" reply below would never be fetched.
    client.Server().Once("pvpmatching", Reply().Pstr(Room(id, 7)).Pstr(2, "a").Pstr(3, "1_pvp"));
    client.Wait(1);
    EXPECT_TRUE(client.IsShown("taopaobtn"));
    client.Server().Once("pvpmatching", Reply().Pstr(Room(id, 7, "0_0", "over")));
    client.Wait(1);
    EXPECT_FALSE(client.IsShown("pvpteam"));
    client.Sent();
    client.Wait(3);
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(Arena, HidesNamesUntilThePicksAreOver) {
    using Names = std::array<std::string, 2>;
    // At step 5 a player sees his own name alone, and the outsider "9" sees neither. From step 6
    // both are shown.
    EXPECT_EQ(social::ShownNames(core::Pvpteam(Room("1", 5)), "2"), (Names{"未知", "乙"}));
    EXPECT_EQ(social::ShownNames(core::Pvpteam(Room("1", 5)), "9"), (Names{"未知", "未知"}));
    core::Pvpteam room(Room("1", 6));
    EXPECT_EQ(social::ShownNames(room, "9"), (Names{"甲", "乙"}));
    // Equal nicknames are the exception: even at step 6 the viewer's opponent stays unknown.
    room.nicknames[1] = "甲";
    EXPECT_EQ(social::ShownNames(room, "1"), (Names{"甲", "未知"}));
}

TEST(Arena, ASpectatorCanOnlyWatchAndLeave) {
    auto client = Enter();
    client.Tap("OpenFriend");
    client.Tap("guanzhanbtn");
    client.Wait(1.1);
    client.Sent();
    client.Tap("PvpBpPref");
    EXPECT_THAT(Commands(client), IsEmpty());
    for (const char* name : {"friendInter", "MyWujiangPref", "surebtn", "taopaobtn"})
        EXPECT_FALSE(client.IsShown(name)) << name;
    client.Tap("BigBack");
    EXPECT_TRUE(client.IsShown("kwmain"));
}

TEST(Arena, AWatchedBattleTakesItsRoomWithIt) {
    auto client = Enter();
    // Kept as a separate value and copied below, where the copy gains the end of the battle as its
    // third string.
    const Reply fighting = Reply().Status(2).Pstr(Room("1", 7)).Pstr(2, Sample(client, "${battle_start_pvpjjc}"));
    client.Server().Once("guanzhan", Reply(fighting).Pstr(3, Sample(client, "${battle_victory}")));
    client.Send("guanzhan", "1");
    EXPECT_NE(client.Game().state.currentPvpteam, nullptr);
    client.WaitUntilShown("pvpjieguointer");
    client.TapAt({200, 700});
    EXPECT_TRUE(client.IsShown("kwmain"));
    EXPECT_EQ(client.Game().state.currentPvpteam, nullptr);
}

TEST(Arena, ASparIsAcceptedOrRunsOut) {
    auto client = Enter();
    client.ExpectErrors();
    client.Tap("OpenFriend");
    client.Server().Once("yaoqingqiecuoing", Reply::HeadStatus(10000));
    client.Server().Always("yaoqingqiecuoing", Reply());
    client.Tap("PlayerFrame");
    client.Tap("yaoqingqiecuo");
    // Long enough for the invitation to run out: a failed reply and then empty ones must neither
    // stop the asking nor keep the window open.
    client.Wait(21);
    EXPECT_GT(std::ranges::count(client.Sent(), "yaoqingqiecuoing,"), 1);
    EXPECT_FALSE(client.IsShown("yaoqingqiecuointer"));

    client.Server().Restore("yaoqingqiecuoing");
    client.Tap("PlayerFrame");
    client.Tap("yaoqingqiecuo");
    client.WaitUntilShown("banpickInter", 5);
    EXPECT_FALSE(client.IsShown("friendInter"));
    EXPECT_FALSE(client.IsShown("yaoqingqiecuointer"));
}

TEST(Arena, ASparWhoseRoomCannotBeReadStillRunsOut) {
    auto client = Enter();
    client.ExpectErrors();
    client.Tap("OpenFriend");
    client.Server().Always("yaoqingqiecuoing", Reply().Pstr("1_2"));
    client.Tap("PlayerFrame");
    client.Tap("yaoqingqiecuo");
    client.Wait(21);
    EXPECT_FALSE(client.IsShown("yaoqingqiecuointer"));
    // An unreadable room must wait for the next regular turn. Asking again at once would far
    // exceed ten commands in 21 seconds.
    EXPECT_LE(std::ranges::count(client.Sent(), "yaoqingqiecuoing,"), 10) << "a bad room is asked for again at once";
}

TEST(Tuning, KeepsWithinItsBudgetsAndCountsTheSets) {
    constexpr int kAttack = 0, kCritical = 4, kHit = 6;
    core::Wujiang general;
    general.str = 1000;
    general.pvpstr = 10;
    general.pvpdef = 30;
    general.pvphp = 9;
    general.pvpcrt = 3;
    general.pvphit = 9;
    social::Tuning tuning(general);
    // Of the four sets two are refused, as the next check shows. 麒麟 is among them, yet it is
    // accepted once the choice has been cleared.
    for (const char* set : {"盘古", "白虎", "幼麟", "麒麟"}) tuning.PvpJhChoose(set);
    EXPECT_EQ(tuning.Sets(), "盘古 幼麟");
    EXPECT_EQ(tuning.ValueText(kAttack), "1000+1956");
    tuning.PvpJhChooseClear();
    tuning.PvpJhChoose("麒麟");
    EXPECT_EQ(tuning.ValueText(kCritical), "0+30%");

    // Asking for 99 stops at a limit. The general starts with 10+30+9+3+9 = 61 points; hit goes
    // from 9 to its cap of 11, leaving 3 of 66. Attack then takes those 3 and becomes 13, and the
    // refund stops critical at 0.
    tuning.Spend(kHit, 99);
    EXPECT_EQ(tuning.PointsLeft(), 3);
    tuning.Spend(kAttack, 99);
    tuning.Refund(kCritical, 99);
    EXPECT_EQ(tuning.Argument(), ",13,30,9,0,0,0,11,0,麒麟");
}

TEST(Tuning, IsSentAndComesBackWithTheGeneral) {
    auto client = Enter();
    const std::string id = client.Game().state.GetWujiangByName("赵云")->id;
    client.Tap("OnClickJingji");
    client.Tap("OpenPvpJhtzInter");
    client.Tap("text:赵云");
    // The first attribute goes to its cap of 25, the next tap is refused with the tip, #3 puts one
    // point on the fourth attribute, and DePoint brings the first back to 24. That is 25 points
    // spent, so 41 of 66 remain when the general is opened again.
    for (const char* button : {"AddMaxPoint", "AddPoint", "AddPoint#3", "DePoint", "text:应龙", "PvpJHTZSure"})
        client.Tap(button);
    EXPECT_TRUE(client.Shows("已达到此属性可已分配的最大值"));
    EXPECT_THAT(client.Sent(), Contains("pvpjhtzsure," + id + ",24,0,0,1,0,0,0,0,应龙"));
    EXPECT_FALSE(client.IsShown("pvpjhtzInter"));
    client.Tap("text:赵云");
    EXPECT_EQ(client.Text("shengyushuxingpoint"), "41");
}

}  // namespace
}  // namespace kw::test
