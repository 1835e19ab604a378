/*
 * Covers the city's hourly economy: what the workers yield, how people move between jobs, when a
 * collection is due and how its reply is applied. Staffed sets the three workforces, and
 * Collections counts the collection commands in the log that includes polls. Time is driven by
 * moving the device clock and then letting the client run for a moment, as the clock alone
 * triggers nothing.
 */
#include <gmock/gmock.h>

#include "core/state/kw_manager.h"
#include "platform/memory_device.h"
#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;

Player Staffed(int farmers, int miners, int gemMiners) {
    return Player().Resource("zznum", farmers).Resource("jknum", miners).Resource("zsnum", gemMiners);
}

// Compares against the whole command without arguments. Reading this log empties it, so a result
// covers the time since the last call.
int Collections(Client& client) { return static_cast<int>(std::ranges::count(client.SentWithPolls(), "shoucheng,")); }

TEST(Economy, RatesTheYieldsByMoraleAndBonuses) {
    const std::string both = "401,策士的礼物,,1,加成,0,0,0|402,资源采集,,1,加成,0,0,0",
                      ended = "401,资源采集,,3,加成,0,0,0";
    // Seven miners give 70 at the full rate, and fractions are dropped: 52.5 becomes 52 and 87.5
    // becomes 87. Grain fits one whole unit times the rate, so 75% gives 0 and 125% still gives 1.
    // Bonuses in state 3 add nothing, as morale 100 gives exactly 100%. The 59 gem miners yield 0
    // even at 200%.
    for (const auto& [morale, bonuses, rate, grain, gold] : {std::tuple{0, ended, "倍率75%", "粮草+0", "金币+52"},
                                                             {100, ended, "倍率100%", "粮草+1", "金币+70"},
                                                             {101, ended, "倍率125%", "粮草+1", "金币+87"},
                                                             {1, both, "倍率200%", "粮草+2", "金币+140"}}) {
        auto client = Enter(Staffed(19, 7, 59).Resource("minxin", morale).Block("timed_bonuses", bonuses));
        EXPECT_EQ(client.Text("beilvL"), rate);
        EXPECT_EQ(client.Text("zhongzhishouyi"), grain);
        EXPECT_EQ(client.Text("jinkuangshouyi"), gold);
        EXPECT_EQ(client.Text("zuanshishouyi"), "宝石+0");
        EXPECT_EQ(client.Text("minxinshouyi"), "民心-31");
    }
}

TEST(Economy, MovesPeopleOnlyWhenThereAreEnough) {
    // Of 90 people, 60 and 29 are at work, so one is free. That is too few for farming or gems,
    // and there is no gem miner to take back. The first AdJK uses the free person and the second
    // finds nobody. Releasing farmers then frees ten, giving 10/90 with 30 miners.
    auto client = Enter(Staffed(60, 29, 0).Level(30));
    for (const char* button : {"AdZhongzhi", "AdZS", "DeZS", "AdJK", "AdJK", "DeZhongzhi"}) client.Tap(button);
    EXPECT_THAT(client.Sent(), ElementsAre("adjinkuang,", "dezhongzhi,"));
    EXPECT_EQ(client.Text("renkounum"), "10/90");
    EXPECT_EQ(client.Text("jinkuangnum"), "30");
}

TEST(Economy, CollectsOnceAnHourAndOnlyInTheCity) {
    auto client = Enter();
    client.Wait(1.5);
    EXPECT_EQ(Collections(client), 1);
    client.Device().clock.Advance(60);
    client.Wait(0.1);
    // One minute after the collection 59:00 would remain; the time spent in the waits takes it to
    // 58:59.
    EXPECT_EQ(client.Text("needtime"), "58:59");
    EXPECT_EQ(Collections(client), 0);

    // Together with the minute before, this completes 3600 seconds.
    client.Device().clock.Advance(3540);
    client.Wait(0.1);
    EXPECT_EQ(Collections(client), 1);
    EXPECT_TRUE(client.Shows("获得金币x280"));

    client.Tap("Task");
    // The hour runs out while another page is open. The collection is held back, not lost, and
    // goes out on return to the city.
    client.Device().clock.Advance(3599);
    client.Wait(2);
    EXPECT_EQ(Collections(client), 0);
    client.Tap("TaskBack");
    EXPECT_EQ(Collections(client), 1);
}

TEST(Economy, ACollectionSetsTheClockAndTellsOnlyOfWhatWasGained) {
    auto client = Enter();
    core::KWManager& state = client.Game().state;
    const auto collect = [&](std::string stamp, std::string gains) {
        client.Server().Once("shoucheng", Reply().Pstr(std::move(stamp)).Pstr(2, std::move(gains)));
        client.Send("shoucheng");
    };
    // Two awkward replies come first: one without a time stamp, then one with two amounts instead
    // of three. The second must still set the clock offset to the 30 seconds its stamp is ahead.
    collect("", "1_1_1");
    collect(std::to_string(state.GetNowTimechuo() + 30), "2_2");
    EXPECT_EQ(state.timesp, 30);
    // The amounts stand for grain, gold and gems in that order, so just the 120 gold is announced.
    collect(std::to_string(state.GetNowTimechuo() + 30), "0_120_0");
    EXPECT_TRUE(client.Shows("获得金币x120"));
    EXPECT_FALSE(client.ShowsPart("获得粮草"));
}

TEST(Economy, ListsTheBonusesUntilTheNextPress) {
    // 183600 seconds are exactly 2 days and 3 hours. One second more already shows another minute,
    // so minutes are rounded up. A bonus that ended a second ago reads zero and not a negative
    // time.
    auto client = Enter(Player().Block("timed_bonuses",
                                       "401,将魂加成,,1,加成,0,0,${now+183600}|402,觉醒加成,,1,加成,0,0,${now+183601}|"
                                       "403,经验加成,,1,加成,0,0,${now-1}"));
    client.Tap("OnClickJiachengyilan");
    EXPECT_EQ(client.Text("jianghunjiacheng"), "2天3时0分");
    EXPECT_EQ(client.Text("juexingjiacheng"), "2天3时1分");
    EXPECT_EQ(client.Text("exp50jiacheng"), "0天0时0分");
    client.TapAt({200, 400});
    EXPECT_FALSE(client.IsShown("jiachengyilan"));
}

TEST(Economy, TheGatheringPlaceSharesTheHubsPeople) {
    auto client = Enter(Staffed(0, 0, 0));
    client.Tap("caijibtn");
    client.Tap("AdZS");
    client.Tap("OpenCaiji");
    client.TapAt({200, 400});
    client.Tap("CloseCaijichu");
    // The 60 people were moved at the gathering place. After it closes, the single remaining label
    // is the hub's, and it shows the same number.
    EXPECT_THAT(client.Texts("zuanshinum"), ElementsAre("60"));
}

}  // namespace
}  // namespace kw::test
