/*
 * Applies the texts that arrive on entering the game and checks the tables, the tips about gains
 * and the clock offset they leave in the state. That offset, timesp, is the server's stamp minus
 * the local clock, and the later tests show which time functions add it. Entering can happen again
 * on a filled state, so the checks also cover what a second reply replaces and what it leaves
 * alone.
 */
#include "core/state/entry.h"
#include "core/records/huodonginfo.h"
#include "core/records/kachi_info.h"
#include "core/records/zhujue_tianfu_tree_node.h"
#include "state/samples.h"

namespace kw::core {
namespace {

using testing::ElementsAre;

std::string Text(DateTime time) { return time.DateText() + " " + time.TimeText(); }

TEST_F(Store, EnteringFillsTheTablesAndLearnsTheClock) {
    state.GetMyWujiangs({.ziyuan = ResourcesText()});
    const auto tips = ApplyEntry(state, {.pstr = "zhanyi,1,3,a,b,c|zhanyi,1,4,a",
                                         .pstr3 = fmt::format("u7|{}|0_150_2", kNow + 3600),
                                         .pstr4 = fmt::format("充值_说明_{}_{}_参数_chongzhi", kNow, kNow + 60),
                                         .pstr5 = "许愿_提示_1_2",
                                         .pstr6 = "精锐,1,3,x",
                                         .pstr7 = "进攻*剑,1,5,金币x1,,,说明,,0,1,0,剑&剑等级_4.剑经验_9",
                                         .pstr8 = "进度,2|进度,6",
                                         .pstr9 = "章节"});
    // The gains "0_150_2" give tips for 150 gold and 2 gems; the leading 0 gives none.
    EXPECT_THAT(tips, ElementsAre("获得金币x150", "获得宝石x2"));
    EXPECT_EQ(state.id, "u7");
    EXPECT_EQ(state.timesp, 3600);
    EXPECT_THAT(
        (std::array{state.pianIndex, state.zhangjieIndex, state.GetTianfuTreeLv("剑经验"), state.GetJiluNum("进度")}),
        ElementsAre(16, 17, 9, 6));
    EXPECT_TRUE(state.GetTianfutree("进攻*剑")->isxuanzhong);
    // The text carries kNow, which is 20:26 local time, and the offset of 3600 seconds moves it to
    // 21:26.
    EXPECT_EQ(Text(state.huodonginfo.at(0)->starttime), "2020.9.13 21:26");
    EXPECT_EQ(state.kachiinfo.at(0)->name, "许愿");

    // The fight type and the chapter select the record: chapter 3 returns everything after its
    // key, "a,b,c", and not the "a" of chapter 4.
    state.zhandoutype = "zhanyi";
    state.zhangjienow = 3;
    EXPECT_EQ(state.GetCurrentGuanqiaInfo(), "a,b,c");
    EXPECT_EQ(state.GetCurrentZhuxianInfo("精锐"), "x");
    EXPECT_EQ(state.GetCurrentZhuxianInfo("英雄"), "");

    // The stage text is replaced, but a record already known keeps its value: 进度 stays 6 despite
    // the 9. "u7" comes without a stamp, so the offset stays too.
    EXPECT_THAT(ApplyEntry(state, {.pstr = "zhanyi,1,3,d", .pstr3 = "u7", .pstr8 = "进度,9"}), ElementsAre());
    EXPECT_EQ(state.GetCurrentGuanqiaInfo(), "d");
    EXPECT_EQ(state.GetCurrentZhuxianInfo("精锐"), "x");
    EXPECT_EQ(state.timesp, 3600);
    EXPECT_EQ(state.GetJiluNum("进度"), 6);
    EXPECT_EQ(state.huodonginfo.size(), 1u);
}

TEST_F(Store, GainsWithAPartMissingShowNoTipsAndStopNothing) {
    for (const std::string_view gains : {"|0_150", "|", "|7", ""}) {
        // Reset for each round, so that the 60 below proves that this round's text set the clock.
        state.timesp = 0;
        const auto tips = ApplyEntry(state, {.pstr3 = fmt::format("u7|{}{}", kNow + 60, gains),
                                             .pstr5 = fmt::format("许愿_提示_{}_{}", kNow, kNow + 60)});
        EXPECT_THAT(tips, ElementsAre()) << gains;
        EXPECT_EQ(state.timesp, 60) << gains;
        // Pools are read after the gains, so one entry here shows that reading went on; it also
        // shows that the list is replaced and does not grow from round to round.
        EXPECT_EQ(state.kachiinfo.size(), 1u) << gains;
    }
}

TEST_F(Store, EnteringRefusesBadTexts) {
    for (const EntryTexts& texts :
         std::initializer_list<EntryTexts>{{.pstr = "a,1,3"},
                                           {.pstr = "a,1,3,x|a,1,3,y"},
                                           {.pstr3 = "u7|soon|0_0_0"},
                                           {.pstr4 = "名_说明_1_soon_参数_kachi"},
                                           {.pstr7 = "进攻*剑,1,5,金币x1,,,说明,,0,1,0,剑"},
                                           {.pstr7 = "进攻*剑,1,5,金币x1,,,说明,,0,1,0,剑&剑等级"}}) {
        EXPECT_THROW(ApplyEntry(state, texts), MalformedText);
    }
    // The second text starts with a readable record and repeats its key, yet not even that first
    // record may remain.
    EXPECT_TRUE(state.guanqialvchanchuinfo.empty());
    EXPECT_TRUE(state.tianfutreenodes.empty());
}

TEST_F(Store, StampsBecomeLocalTimes) {
    state.timesp = -100;
    EXPECT_EQ(Text(state.GetNowTime()), "2020.9.13 20:25");
    EXPECT_EQ(state.GetNowTime().DayOfWeek(), 0);
    // The offset is added first: 160 - 100 leaves 60 seconds after the start of 1970, shown eight
    // hours ahead of UTC as 8:1.
    EXPECT_EQ(Text(state.GetDateTime("160")), "1970.1.1 8:1");
    // 100 - 100 gives 0, which is answered with the clock's present time instead of 1970.
    EXPECT_EQ(Text(state.GetDateTime("100")), "2020.9.13 20:26");
    // No offset is added here: eight hours less 28860 seconds is one minute before midnight. The
    // two extreme stamps below are held to the first and last minute a date can show.
    EXPECT_EQ(Text(state.GetCurrentDateTime("-28860")), "1969.12.31 23:59");
    EXPECT_EQ(Text(state.GetCurrentDateTime("9223372036854775807")), "9999.12.31 23:59");
    EXPECT_EQ(Text(state.GetCurrentDateTime("-9223372036854775808")), "1.1.1 0:0");

    // The stamp is rounded, not cut off, and leaves out the offset of -100.
    clock.Advance(0.75);
    EXPECT_EQ(state.GetNowTimechuo(), kNow + 1);

    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, and in a negative span each part
    // is negative.
    const TimeSpan span = state.GetCurrentDateTime("0") - state.GetCurrentDateTime("93784");
    EXPECT_THAT((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}), ElementsAre(-1, -2, -3, -4));
}

TEST_F(Store, APeriodIncludesBothItsEnds) {
    // The clock starts one second before the period and moves a second per round, so the rounds
    // fall before it, on its start, on its end and after it.
    const KachiInfo pool(fmt::format("名_提示_{}_{}", kNow + 1, kNow + 2), state);
    for (const bool open : {false, true, true, false}) {
        EXPECT_EQ(pool.IsInTime(state), open);
        clock.Advance(1);
    }
}

}  // namespace
}  // namespace kw::core
