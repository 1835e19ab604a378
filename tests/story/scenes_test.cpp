/*
 * Plays the story scenes as a player does: walk to a place, talk to someone, choose an answer,
 * fight, and read what follows. InVillage opens the story from the hub, WalkTo and Fight cover the
 * repeated steps, and ReadOn moves through the lines of a talk. A talk, a choice or a fight can
 * complete the current story task, which is reported with overkwtask and answered with the next
 * piece of story. Tests that need another task or another map of scenes replace those blocks of
 * the player before entering.
 */
#include <gmock/gmock.h>

#include "core/records/kw_changjing.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "support/story_steps.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Client InVillage(const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("OpenKWzhujiemian");
    return client;
}

// Places are reached through the scene above them, so this goes back one level before picking the
// new one by its label.
void WalkTo(Client& client, const std::string& place) {
    client.Tap("backbtn");
    client.Tap("text:" + place);
}

// Picks the first general, sets out and chooses fighter 1 once the battle is ready. It returns
// only when the story screen is back, so the caller can read on at once.
void Fight(Client& client) {
    client.Tap("MyWujiangPref");
    client.Tap("chuzhanbtn");
    client.WaitUntilShown("wujianginfoframe");
    client.Tap("ZhandouWujiangManager#1");
    client.WaitUntilShown("kwgame");
}

TEST(StoryScenes, PlaysFromATalkThroughAChoiceAndAFightToTheTalkAfterIt) {
    auto client = InVillage();
    client.Tap("text:张村长");
    ReadOn(client, 2);
    // After two lines the answers must not be there yet: they wait for the talk to be read to its
    // end, three lines later.
    EXPECT_EQ(client.Count("KWChooseBtnPref"), 0);
    ReadOn(client, 3);
    EXPECT_THAT(client.Texts("lab"), ElementsAre("义不容辞", "贼人是谁", "离开"));
    // This is a side question. It leads back to the same choice, and its absence from the commands
    // below shows that it does not complete the task.
    client.Tap("text:贼人是谁");
    client.Tap("text:再作商议");
    ReadOn(client, 3);
    client.Tap("text:义不容辞");
    EXPECT_THAT(client.Sent(), ElementsAre("overkwtask,3_1", "overkwtask,1_10_1"));
    // The reply with the reward has already come, but the notice is held back until the line on
    // screen has been read.
    EXPECT_FALSE(client.Shows("获得粮草x50"));
    ReadOn(client);
    EXPECT_TRUE(client.Shows("获得粮草x50"));
    EXPECT_FALSE(client.IsShown("chuzhan"));

    WalkTo(client, "大兴山");
    client.Tap("text:程远志");
    ReadOn(client, 2);
    EXPECT_EQ(client.Game().state.chuzhanmaxnum, 3);
    Fight(client);
    // The talk after the fight opens by itself, and its reward again waits for the last line.
    EXPECT_EQ(client.Text("dianame"), "刘备");
    ReadOn(client, 2);
    EXPECT_TRUE(client.Shows("获得宝石x50"));
    EXPECT_TRUE(client.IsShown("chuzhengTanhao"));

    client.Tap("CloseKWzhujiemian");
    // Leaves the story for an ordinary hub screen, to show that nothing of the story still covers
    // the hub.
    client.Tap("Huodong");
    EXPECT_TRUE(client.IsShown("huodong"));
}

TEST(StoryScenes, ATapHurriesASpeakerButNotTheNarrator) {
    auto client = InVillage();
    client.Tap("text:张村长");
    // Two taps would finish and pass a speaker's line. The name is still missing after them, so
    // the narrator's text has not moved.
    client.TapAt({200, 100});
    client.TapAt({200, 100});
    EXPECT_FALSE(client.IsShown("dianame"));
    ReadOn(client);
    // The first tap completes the line being typed and keeps the speaker; the second goes on to
    // the next one.
    client.TapAt({200, 100});
    EXPECT_EQ(client.Text("dianame"), "张村长");
    client.TapAt({200, 100});
    EXPECT_EQ(client.Text("dianame"), "我");
}

TEST(StoryScenes, AnswersFavourGiftsAndSparring) {
    auto client = InVillage(Player().Item("古籍", 1));
    client.Tap("text:刘备");
    client.Tap("text:切磋");
    EXPECT_TRUE(client.Shows("对方不想和你切磋"));
    client.Tap("text:给予");
    // This also empties the record of commands, which the check on the fight below relies on.
    EXPECT_THAT(client.Sent(), ElementsAre("kwtaskjiyu,2"));
    client.Tap("text:刘备");
    client.Tap("text:好感");
    EXPECT_EQ(client.Text("dia"), "(他对你的态度是：尊敬(85)，如果给予他将印 古籍的话他会很高兴)");
    ReadOn(client);

    WalkTo(client, "驻军营");
    client.Tap("text:张飞");
    client.Tap("text:给予");
    EXPECT_TRUE(client.Shows("你没有对方想要的东西"));
    client.Tap("text:切磋");
    Fight(client);
    // The fight is the first command since the gift to 刘备, so asking about favour and the refused
    // gift to 张飞 sent nothing.
    EXPECT_THAT(client.Sent().at(0), testing::StartsWith("kwtaskfightzx,4_7,"));
    EXPECT_TRUE(client.IsShown("kwzhujiemian"));
}

TEST(StoryScenes, ReportsTheChoiceThatCompletesTheTask) {
    // The same tap is made for four task conditions. Only the first two are met by it, and the
    // first gets an extra 3 at the end. The player holds the 古籍 that the second asks for, while 无
    // is not reported.
    for (const auto& [condition, sent] : {std::pair{"1_99_0", "overkwtask,1_99_0,3"},
                                          {"5_2_3_古籍", "overkwtask,5_2_3_古籍"},
                                          {"5_2_3_无", ""},
                                          {"1_2_1", ""}}) {
        auto client = InVillage(Player().Item("古籍", 1).Block("story_task", std::string("50,任务,") + condition));
        client.Tap("text:刘备");
        client.Tap("text:切磋");
        const auto commands = client.Sent();
        EXPECT_EQ(commands.empty() ? "" : commands[0], sent) << condition;
    }
}

TEST(StoryScenes, StartsTheTutorialThatTheTaskCallsFor) {
    for (const auto& [task, tutorial] : {std::pair{"17", "将魂说明引导"}, {"11", "觉醒引导"}, {"26", ""}}) {
        // Declared before the client because the handler keeps a reference to it, and the client
        // must not outlive what its handler writes to.
        std::string started;
        auto client = InVillage(Player().Block("story_task", task + std::string(",任务,14_0")));
        client.Game().tutorial.InitAyindao.Connect([&](std::string_view name) { started = name; });
        client.Tap("text:张村长");
        ReadOn(client, 2);
        EXPECT_EQ(started, tutorial) << task;
    }
}

TEST(StoryScenes, AnUnknownDialogueOpensNothing) {
    auto client = InVillage();
    // The reply names a dialogue that does not exist, so the client has to stay in the scene
    // instead of opening an empty talk.
    client.Server().Once("overkwtask", sandbox::Reply().Pstr("999"));
    client.Tap("text:张村长");
    EXPECT_FALSE(client.IsShown("diainter"));
    EXPECT_TRUE(client.IsShown("kwzhujiemian"));
}

TEST(StoryScenes, BadgesClimbTheTreeAndACircleOfScenesIsCut) {
    // Each scene gives its id first and its parent last. Scene 4 lies in 7 and 7 in 2, while 8 and
    // 9 name each other as parent.
    auto client =
        InVillage(Player()
                      .Block("story_scenes", "2,顶,城,0,0,.7,中,城,0,2,.4,底,山,1,7,.8,甲,城,0,9,.9,乙,城,0,8,")
                      .Block("story_step", "2"));
    EXPECT_THAT(client.Texts("btnname"), ElementsAre("中"));
    // The one badge is on 中, although the scene with the 1 in its fourth field is 底, one level
    // further down.
    EXPECT_EQ(client.Count("tanhao"), 1);
    EXPECT_FALSE(client.IsShown("backbtn"));
    // Cutting the link from 8 to 9 ends the circle, so a walk through the scenes cannot go round
    // for ever.
    EXPECT_THAT(client.Game().state.zjmcjs.at(8)->ownchangjings, IsEmpty());
}

}  // namespace
}  // namespace kw::test
