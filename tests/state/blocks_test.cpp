/*
 * Feeds the game state the text blocks a server sends and checks the records that come out.
 * GetMyWujiangs takes many blocks at once, the Update calls replace a single part, and the Adds,
 * Changes and Removes calls alter single records by id. Unreadable text raises MalformedText, and
 * much of the code settles what the state holds afterwards: a block is taken whole or not at all,
 * while a delta keeps what it had already applied. The last test checks the same for the campaign
 * tables.
 */
#include "core/records/kw_zhujiemian.h"
#include "core/records/mail_info.h"
#include "core/records/map_info.h"
#include "core/records/task.h"
#include "core/records/user_friends.h"
#include "core/records/yindao_task_chain.h"
#include "core/records/zhuxian_pian.h"
#include "state/samples.h"

namespace kw::core {
namespace {

using testing::ElementsAre;

std::string GuideTask(std::string_view id) { return fmt::format("{},名,说明,1,金币x1,0,1,,,0", id); }
// The parts of a chain are split by dots and the fields of a task by commas, so a whole task fits
// in as the fifth part.
std::string Chain(std::string_view name) { return fmt::format("{}.0.1.金币x1.{}", name, GuideTask("t")); }

TEST_F(Store, EachBlockFillsItsOwnStateAndAnEmptyOneKeepsIt) {
    state.GetMyWujiangs({.jhs = SoulText("s"),
                         .wjs = GeneralText("g"),
                         .ziyuan = ResourcesText(),
                         .map = "9_1_1_0_0_胜_负_x_0_0_0_0___0_0_0=营#营地#0#0##0##0#0##",
                         .dj = ItemText("金魂", 4),
                         .zhudi = "1_2__王者",
                         .tks = "1,日常,说明,2,金币x1,1,1,0",
                         .acs = "8,成就,说明,1,金币x1,0,1",
                         .umail = "1|m+标题+正文+0+9+金币x1+宝石x2",
                         .ufd = "3|0||||1_会心_暴击+5%",
                         .jhys = "7,a,b,c,d,e,f",
                         .zxps = "203_黄巾_英雄_0___",
                         .zjm = "1|2|3|4,任务,1||对话|场景|任务",
                         .ydtc = Chain("初级") + "&",
                         .morenchuzhan = "zhanyi||zhuxian,11 12"});
    // All blocks are empty here, and every check that follows must still find what the first call
    // stored.
    state.GetMyWujiangs({});

    EXPECT_TRUE(state.GetJianghunById("s") && state.GetWujiangById("g") && state.GetAchieve(8));
    EXPECT_TRUE(state.GetZhuxianPian(3, "英雄") && state.GetTaskChain("初级") && state.effects.isTexiao("会心"));
    EXPECT_FALSE(state.GetZhuxianPian(3, "简单"));
    EXPECT_EQ(state.GetSkillpointById("12"), 3);
    EXPECT_EQ(state.currentMap->zhangjieId, 9);
    EXPECT_EQ(state.GetDaojuNumByName("金魂"), 4);
    EXPECT_EQ(state.GetTask("日常")->refreshDate, DateTime());
    // The first five "+" fields describe the mail; whatever follows them is a list of items, here
    // two.
    EXPECT_THAT(state.mails.at(0)->items, ElementsAre("金币x1", "宝石x2"));
    EXPECT_EQ(state.userfriends->jinlanNum, 3);
    EXPECT_EQ(state.jianghunyes.size(), 1u);
    // Entries are split by "|" and the ids within one by a space, which the lookup returns as
    // commas. "zhanyi" has no team, and "zhu" must not match as the start of "zhuxian".
    EXPECT_EQ(state.GetMorenTeam("zhuxian"), "11,12");
    EXPECT_EQ(state.GetMorenTeam("zhanyi") + state.GetMorenTeam("zhu"), "");

    // "0" says that there are no mails and clears the list, whereas an empty block would have kept
    // it.
    state.GetMyWujiangs({.umail = "0"});
    EXPECT_TRUE(state.mails.empty());
}

TEST_F(Store, GeneralsWearTheSoulsHeldWhenTheyWereRead) {
    // Fields 18 to 23 hold the ids of the six worn souls. One is held, one is blank and one,
    // "lost", is unknown.
    const std::string general = GeneralText("g", {{18, "s2"}, {19, ""}, {20, "lost"}});
    // A soul with an empty id is held on purpose: the blank field 19 must give an empty slot and
    // not find that soul.
    state.GetMyWujiangs({.jhs = SoulText("") + "|" + SoulText("s2"), .wjs = general});
    const auto first = state.GetJianghunById("s2");
    EXPECT_THAT(state.wujiangs[0]->jianghunlist, ElementsAre(first, nullptr, nullptr, nullptr, nullptr, nullptr));

    // New soul text makes new soul objects, but the general goes on wearing the old one. Only
    // reading the general's text again, as UpdateInfo does, ties it to the new object.
    state.GetMyWujiangs({.jhs = SoulText("s2")});
    EXPECT_EQ(state.wujiangs[0]->jianghunlist[0], first);
    state.UpdateInfo(general, "", "", "");
    EXPECT_NE(state.wujiangs[0]->jianghunlist[0], first);
    EXPECT_EQ(state.wujiangs[0]->jianghunlist[0], state.jianghuns[0]);
}

TEST_F(Store, ABadBlockKeepsItsOldStateAndStopsTheLaterOnes) {
    state.GetMyWujiangs({.wjs = GeneralText("old"), .dj = ItemText("金魂", 4)});
    // Souls are read before generals, and generals before items. The new soul therefore stays, the
    // generals keep "old" although "new" was readable, and the item count remains 4 because the 9
    // is never reached.
    EXPECT_THROW(
        state.GetMyWujiangs({.jhs = SoulText("s"), .wjs = GeneralText("new") + "|bad", .dj = ItemText("金魂", 9)}),
        MalformedText);
    EXPECT_THAT(Ids(state.jianghuns), ElementsAre("s"));
    EXPECT_THAT(Ids(state.wujiangs), ElementsAre("old"));
    EXPECT_EQ(state.GetDaojuNumByName("金魂"), 4);

    state.UpdateLmzWjs(GeneralText("old"));
    EXPECT_THROW(state.UpdateLmzWjs(GeneralText("new") + "|bad"), MalformedText);
    EXPECT_THAT(Ids(state.lmzwjs), ElementsAre("old"));
}

TEST_F(Store, AShortStoryStateUpdatesTheWholeOne) {
    // Five parts are a short update and eight a whole state. The short one is refused while there
    // is no whole state to update.
    const StateBlocks partial{.zjm = "1|2|9|5,任务,1|"};
    EXPECT_THROW(state.GetMyWujiangs(partial), MalformedText);
    state.GetMyWujiangs({.zjm = "1|2|3|4,任务,1||对话|场景|任务"});
    state.GetMyWujiangs(partial);
    // Six parts are neither form. The position stays at the 9 of the short update rather than
    // going to 3, and the dialogue is still that of the whole state.
    EXPECT_THROW(state.GetMyWujiangs({.zjm = "1|2|3|4,任务,1||对话"}), MalformedText);
    EXPECT_EQ(state.userzhujiemian->posnum, 9);
    EXPECT_EQ(state.userzhujiemian->diainfo, "对话");
}

TEST_F(Store, FinishedGuideTasksAreQueuedOnlyIntoAnEmptyQueue) {
    state.GetMyWujiangs({.ydtc = Chain("初级") + "&"});
    // The "&" between the chain and the finished tasks is required even when no task follows. In
    // the next line a bad task also holds back the readable chain before it, so 初级 survives both.
    EXPECT_THROW(state.GetMyWujiangs({.ydtc = Chain("中级")}), MalformedText);
    EXPECT_THROW(state.GetMyWujiangs({.ydtc = Chain("中级") + "&" + GuideTask("a") + ".bad"}), MalformedText);
    EXPECT_TRUE(state.GetTaskChain("初级"));

    state.GetMyWujiangs({.ydtc = Chain("中级") + "&" + GuideTask("a") + "." + GuideTask("b")});
    // "a" and "b" still wait in the queue, so "c" is dropped, but the chain in the same block is
    // taken.
    state.GetMyWujiangs({.ydtc = Chain("高级") + "&" + GuideTask("c")});
    EXPECT_THAT(Ids(state.overyindaotasks), ElementsAre("a", "b"));
    EXPECT_TRUE(state.GetTaskChain("高级"));
}

TEST_F(Store, DeltasChangeSingleRecords) {
    state.WujiangAdds(GeneralText("a") + "||" + GeneralText("b") + "|" + GeneralText("c"));
    // A changed record is taken out and appended: a, b, c becomes b, c, a. The unknown "d" is
    // added behind them.
    state.WujiangChanges(GeneralText("a", {{2, "40"}}) + "|" + GeneralText("d"));
    EXPECT_THAT(Ids(state.wujiangs), ElementsAre("b", "c", "a", "d"));
    EXPECT_EQ(state.GetWujiangById("a")->level, 40);
    // Empty ids and ids that are not held are passed over.
    state.WujiangRemoves("b||d|unknown");
    EXPECT_THAT(Ids(state.wujiangs), ElementsAre("c", "a"));

    state.JianghunAdds(SoulText("a") + "|" + SoulText("b") + "|" + SoulText("c"));
    // "a" is applied and moves to the end, "b_bad" stops the reading, and "d" is never added. That
    // leaves b, c, a, and b, a once "c" is removed.
    EXPECT_THROW(state.JianghunChanges(SoulText("a") + "|b_bad|" + SoulText("d")), MalformedText);
    state.JianghunRemoves("c");
    EXPECT_THAT(Ids(state.jianghuns), ElementsAre("b", "a"));
}

TEST_F(Store, LookupsMatchWholeKeysAndTakeTheFirst) {
    state.GetMyWujiangs(
        {.wjs = GeneralText("g", {{36, "12"}}),
         .dj = Join(std::array{ItemText("玉", 1), ItemText("玉", 2), ItemText("玉玺", 0), ItemText("玉*魂*攻击*兵", 1)},
                    "|")});
    EXPECT_TRUE(state.HasThisWujiang("12"));
    EXPECT_FALSE(state.HasThisWujiang("012"));
    EXPECT_EQ(state.GetDaojuNumByName("玉"), 1);
    // An item with a count of 0 still counts as present.
    EXPECT_TRUE(state.HasTheDaoju("玉玺"));
    EXPECT_EQ(state.GetYus().size(), 3u);

    // "50:100" comes first so that a match on the mere beginning "5" would give the wrong entry.
    state.yuanzhenghps = {"50:100", "5:300"};
    EXPECT_EQ(state.GetYuanzhenghpBuyId("5"), "5:300");
    EXPECT_EQ(state.GetZidongcelue("g"), "谋略");
    state.UpdateZidongCelue("g", "普通");
    EXPECT_EQ(state.GetZidongcelue("g"), "普通");

    // Entry needs "s=7" in field 17 and an empty field 38 on the same general. "a" and "b" each
    // meet one condition, which is not enough together; "c" meets both.
    state.WujiangAdds(GeneralText("a", {{17, "s=7"}}) + "|" + GeneralText("b", {{17, "s"}, {38, ""}}));
    EXPECT_FALSE(state.CanEnterjiyi());
    state.WujiangAdds(GeneralText("c", {{17, "s=7"}, {38, ""}}));
    EXPECT_TRUE(state.CanEnterjiyi());
}

TEST_F(Store, ARecruitGivesGeneralsOrRewardCards) {
    state.UpdateZhaomulist(GeneralText("a"), false);
    EXPECT_THAT(Ids(state.zhaomulist), ElementsAre("a"));
    // The flag says that the text lists rewards, split by "_". They replace the general from the
    // call before.
    state.UpdateZhaomulist("原魂x50_残魂x50", true);
    ASSERT_EQ(state.zhaomulist.size(), 2u);
    EXPECT_EQ(state.zhaomulist[0]->ur, "SP");
    EXPECT_EQ(state.zhaomulist[1]->ur, "");
}

TEST(Campaigns, StayInStepAfterABadReply) {
    CampaignTables tables;
    const char* const campaigns = "1_黄巾_a_b_应龙_宝石x50xspare";
    // The stage list names 黄巾 twice, and the refusal must leave no campaign behind, or the lists
    // filled by the next reply would be out of step.
    EXPECT_THROW(tables.InitZhanyiGuanqia(campaigns, "黄巾,一|黄巾,二", "黄巾,3"), MalformedText);
    EXPECT_TRUE(tables.zhanyis.empty());
    tables.InitZhanyiGuanqia(campaigns, "黄巾,一,二", "黄巾,3,5");
    EXPECT_THAT(tables.zhanyijianghuns, ElementsAre("应龙"));
    // Only the first two parts of "宝石x50xspare" are kept as the reward.
    EXPECT_THAT(tables.zhanyishoutongjianglis, ElementsAre("宝石x50"));
    EXPECT_THAT(tables.zhanyiguanqias.at("黄巾"), ElementsAre("一", "二"));
    EXPECT_THAT(tables.zhanyiguanqiachuzhannums.at("黄巾"), ElementsAre(3, 5));
}

}  // namespace
}  // namespace kw::core
