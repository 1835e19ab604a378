/*
 * Plays the team dungeon screens through a test client, tapping controls by name and checking both
 * what is shown and which commands reached the sandbox server. Commands are compared in the order
 * they were sent, and reading them with Sent also empties the record, so a read whose result is
 * ignored drops what the setup sent. Wait lets time pass for the once-a-second polls, and a reply
 * queued with Once answers the next matching command only.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/shell/battle_port.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "social/teams/team_rules.h"
#include "support/battles.h"
#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using namespace testing;
using testing::Contains;

Client WithDungeon(std::string_view kind, std::string_view floor, const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("Team");
    client.Tap(fmt::format("text:{}", kind));
    client.Tap(floor);
    return client;
}

/// The player leads a full public team.
Client Leading(std::string_view kind) {
    auto client = WithDungeon(kind, "2");
    client.Tap("buildBtn");
    client.Tap("TeamBuild");
    // The wait gives the others time to join, and the read after it keeps the setup's commands out
    // of the tests.
    client.Wait(3.5);
    client.Sent();
    return client;
}

// Leaves out the polls, whose number depends on timing: "teamwaiting," and "teammatching," end in
// "ing," and go, while "teammatch,jx4|3" stays. The record is emptied here too.
std::vector<std::string> Commands(Client& client) {
    std::vector<std::string> sent = client.Sent();
    std::erase_if(sent, [](const std::string& command) { return command.ends_with("ing,"); });
    return sent;
}

void WinBattle(Client& client) {
    client.WaitUntilShown("wujianginfoframe");
    client.Tap("ZhandouWujiangManager#1");
    client.WaitUntil([&] { return !client.IsShown("zhandou"); });
    client.Settle();
}

TEST(Teams, EachDayHasItsDungeons) {
    const char* offers[] = {"青龙祠白虎祠朱雀祠玄武祠盘古庙",
                            "青龙祠玄武祠火神殿",
                            "白虎祠朱雀祠娲皇宫",
                            "青龙祠玄武祠蚩尤城",
                            "白虎祠朱雀祠火神殿",
                            "青龙祠玄武祠娲皇宫",
                            "白虎祠朱雀祠蚩尤城"};
    for (int day = 0; day < 7; ++day) {
        std::string names;
        // Joining the names checks their order as well as the choice; 协力战 comes last on each of
        // the days.
        for (const social::DungeonKind* kind : social::KindsOfDay(day)) names += kind->name;
        EXPECT_EQ(names, std::string(offers[day]) + "协力战");
    }
}

TEST(Teams, OffersOnlyTheFloorsThatAreOpen) {
    auto client = WithDungeon("青龙祠", "10", Player().Resource("qinglongIndex", 12).Item("女娲", 3));
    EXPECT_FALSE(client.IsShown("11"));
    // Floor 10 is not open here, so the choice lapses and matching is not offered until floor 4 is
    // picked. That floor is open in 青龙祠 too and survives the switch back.
    client.Tap("text:娲皇宫");
    EXPECT_FALSE(client.IsShown("5"));
    EXPECT_FALSE(client.IsShown("matchBtn"));
    client.Tap("4");
    client.Tap("text:青龙祠");
    EXPECT_EQ(client.Text("currentmapL"), "青龙祠第四层");
}

TEST(Teams, TheBuildPanelTakesThePlaceOfTheMainPage) {
    auto client = WithDungeon("娲皇宫", "2");
    client.Tap("buildBtn");
    EXPECT_EQ(client.Text("buildteammap"), "娲皇宫第二层");
    EXPECT_FALSE(client.IsShown("leigrid"));
    EXPECT_FALSE(client.IsShown("matchBtn"));
    client.Tap("TeamBuildBack");
    EXPECT_TRUE(client.IsShown("leigrid"));
    EXPECT_FALSE(client.IsShown("buildteamInter"));
}

TEST(Teams, GoingBackCancelsTheSearchFirst) {
    auto client = WithDungeon("协力战", "2");
    client.Tap("matchBtn");
    client.Wait(1.2);
    EXPECT_EQ(client.Text("matchl2"), "前面还有1人排队");
    // The first tap only cancels the search. The three seconds after it add no "teammatching,", so
    // polling has stopped, and the second tap leaves the page.
    client.Tap("TeamBackMain");
    client.Wait(3);
    EXPECT_THAT(client.Sent(), ElementsAre("teammatch,xl0|2", "teammatching,", "teammatchcancel,xl0|2"));
    client.Tap("TeamBackMain");
    EXPECT_TRUE(client.IsShown("kwmain"));
}

TEST(Teams, ATeamFoundWhileCancellingIsStillFollowed) {
    auto client = WithDungeon("青龙祠", "1");
    // The player's own id goes into the team text, so the answer to the cancel, sent by the second
    // tap on matchBtn, brings a team this player belongs to.
    const std::string team =
        fmt::format("1|jx1,1|wait|open|1|1|{}||1|0|0|甲|乙||{}60|60|0", client.Game().state.id, std::string(15, '|'));
    client.Server().Once("teammatchcancel", Reply().Pstr(team));
    client.Tap("matchBtn");
    client.Tap("matchBtn");
    EXPECT_EQ(client.Text("minutes") + client.Text("secondes"), "0000");
    client.Wait(1.1);
    EXPECT_THAT(client.Sent(), Contains("teamwaiting,"));
}

TEST(Teams, AMatchedMemberGetsReadyChoosesAndEntersTheMap) {
    auto client = WithDungeon("玄武祠", "3");
    client.Tap("matchBtn");
    client.WaitUntilShown("teamInter");
    EXPECT_THAT(client.Texts("zb"), ElementsAre("队长", "", ""));
    client.Tap("zborstart");
    client.WaitUntilShown("choosewj");
    const std::string id = client.Game().state.GetWujiangByName("赵云")->id;
    client.Tap("MyWujiangPref#1");
    EXPECT_EQ(client.Text("wjname") + client.Text("userpos"), "赵云2P");
    // Tapping a chosen general again takes the choice back, which is why teamchoosecancel follows
    // teamchoose with the same id.
    client.Tap("MyWujiangPref#1");
    client.Tap("TeamChooseSure");
    EXPECT_THAT(Commands(client), ElementsAre("teammatch,jx4|3", "teamzhunbei,", "teamchoose," + id,
                                              "teamchoosecancel," + id, "teamchoosesure,"));
    client.WaitUntilShown("zhandoumap", 2);

    client.Game().screens.MapOver();
    client.Game().battle.ShowResult(true, "");
    client.Game().battle.FanhuiAction();
    EXPECT_TRUE(client.IsShown("kwmain"));
    EXPECT_EQ(client.Game().state.currenTeam, nullptr);
}

TEST(Teams, TheLeaderInvitesSwapsAndHandsOver) {
    auto client = WithDungeon("娲皇宫", "2");
    client.Tap("buildBtn");
    client.Tap("tmtype");
    client.Tap("TeamBuild");
    client.Tap("zborstart");
    EXPECT_TRUE(client.Shows("至少2人才能开始"));
    for (const char* target : {"OnClickInvite", "toggle#0", "toggle#1", "Invite"}) client.Tap(target);
    client.Wait(1.1);
    // The first pair of taps swaps seats 0 and 2. The second hands the lead to 20011, now in seat
    // 1, and the player's own start button turns into 准备.
    for (const char* target : {"TeamClick#0", "jh#1", "TeamClick#1", "swteamleader"}) client.Tap(target);
    EXPECT_THAT(client.Texts("uname"), ElementsAre("洛水之神", "江东小霸王", "云中子龙"));
    EXPECT_EQ(client.Text("zborstart"), "准备");
    client.Tap("Quit");
    EXPECT_THAT(Commands(client),
                ElementsAre("teambuild,jh2|2,close", "teamstart,", "getcaninvitelist,", "teaminvite,20011_20013",
                            "teamposchange,0,2", "teamleaderchange,20011", "teamquit,"));
    client.Wait(3);
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(Teams, TheRoomPollsOnceASecondThroughFailuresAndShowsSpeech) {
    auto client = Leading("青龙祠");
    client.ExpectErrors();
    // The first two polls use up these replies: one cannot be read, the other fails in its head
    // status. Four polls in four seconds show that neither stops the polling.
    client.Server().Once("teamwaiting", Reply().Pstr("残缺"));
    client.Server().Once("teamwaiting", Reply::HeadStatus(10000));
    client.Wait(4);
    EXPECT_THAT(client.Sent(), Contains("teamwaiting,").Times(4));

    client.Tap("OpenChat");
    client.Type("chatInput", "出发");
    client.Tap("SendChatMsg");
    client.Tap("HiddenChat");
    EXPECT_EQ(client.Text("dia"), "出发");
    client.Wait(9);
    EXPECT_FALSE(client.IsShown("dia"));
}

TEST(Teams, ACoopTeamFightsItsWholeCycle) {
    auto client = Leading("协力战");
    client.Tap("zborstart");
    EXPECT_EQ(client.Count("TeamChuzhanShow"), 15);
    client.Tap("MyWujiangPref#0");
    client.Tap("MyWujiangPref#1");
    // The first win leaves 6 places and the second leaves 1; the third, after the loop, ends the
    // cycle. The generals are tapped only before the first battle, and later rounds are just
    // confirmed.
    for (const int places : {6, 1}) {
        client.Tap("TeamChooseSure");
        WinBattle(client);
        EXPECT_EQ(client.Count("TeamChuzhanShow"), places);
        EXPECT_EQ(client.Count("MyWujiangPref"), 2);
    }
    client.Tap("TeamChooseSure");
    WinBattle(client);
    EXPECT_THAT(client.Sent(), Contains("xielizhandouover,").Times(4));
    EXPECT_TRUE(client.IsShown("leigrid"));
    EXPECT_FALSE(client.IsShown("xieliwaitinter"));
}

TEST(Teams, WaitingForTheOthersKeepsOneQuestionInFlight) {
    auto client = Leading("协力战");
    client.Tap("zborstart");
    client.Sent();
    // Status 2 makes the client show the waiting panel and ask again. The second question gets no
    // answer and stays in flight, so Send refuses teamchoosesure by returning false.
    client.Server().Once("xielizhandouover", Reply().Status(2));
    client.Server().Once("xielizhandouover", Reply::Silence());
    client.Send("xielizhandouover");
    EXPECT_TRUE(client.IsShown("xieliwaitinter"));
    EXPECT_FALSE(client.Send("teamchoosesure"));
    EXPECT_THAT(Commands(client), ElementsAre("xielizhandouover,", "xielizhandouover,"));
}

TEST(Teams, TheCoopPageClosesHoweverItsChoiceEnds) {
    // The choice ends by a plain reply to teamchoosing, by one to teamchoosequit, or by a failed
    // xielizhandouover. The silent three seconds at the end show that polling stopped with the
    // page.
    for (const auto& [word, reply] : {std::pair{"teamchoosing", Reply()},
                                      {"teamchoosequit", Reply()},
                                      {"xielizhandouover", Reply::HeadStatus(10000)}}) {
        auto client = Leading("协力战");
        client.ExpectErrors();
        client.Tap("zborstart");
        client.Server().Once(word, reply);
        client.Send(word);
        EXPECT_FALSE(client.IsShown("xielichoosewj")) << word;
        EXPECT_TRUE(client.IsShown("leigrid")) << word;
        client.Sent();
        client.Wait(3);
        EXPECT_THAT(client.Sent(), IsEmpty()) << word;
    }
}

}  // namespace
}  // namespace kw::test
