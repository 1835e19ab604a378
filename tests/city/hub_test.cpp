/*
 * Tests the hub screen and what hangs on it: player labels, feature unlocking, the back button's
 * order, reminder badges and settings. Most cases build a player just below or at a limit and read
 * what is visible; ShownOf turns that into one comparable string. Back navigation and talent
 * watching are tested on their own objects, next to an entered client that supplies pages or
 * state.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "base/log.h"
#include "base/text.h"
#include "city/hub/badge_rules.h"
#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/shell/back_road.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "platform/memory_device.h"
#include "support/client.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/boxes.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

Player AtProgress(int chapters, int level) { return Player().Item("战棋主线进度", chapters).Level(level); }

// Keeps the names that are on screen in the order they were passed in, so an expected string has
// to list its names in the same order as the query.
std::string ShownOf(Client& client, std::string_view names) {
    std::vector<std::string> shown = Split(names, ' ');
    std::erase_if(shown, [&](const std::string& name) { return !client.IsShown(name); });
    return Join(shown, " ");
}

TEST(Hub, ShowsThePlayerAndTheirStocks) {
    auto client = Enter(Player().Name("卧龙").Level(21).Resource("lvexp", 125));
    for (const auto& [label, text] : {std::pair{"username", "卧龙"},
                                      {"lv", "Lv.21"},
                                      {"lvexp", "125/250"},
                                      {"liangcao", "186/240"},
                                      {"ckminxin", "240/300"},
                                      {"ckzhudi", "8/30"},
                                      {"zhudijuan", "8/10"}}) {
        EXPECT_EQ(client.Text(label), text);
    }
    // 125 of 250 experience is exactly half the bar.
    EXPECT_FLOAT_EQ(static_cast<ui::ProgressBar&>(client.Find("expbar")).Value(), 0.5f);
}

TEST(Hub, LeavesTheNameBlankWithoutAProtagonistAndFillsTheBarAtTheTopLevel) {
    // Giving the protagonist another id means that none is found, which must leave the name blank
    // instead of failing. The same player has no next level to reach: the label reads 0/0 and the
    // bar is full in spite of the 7 points held.
    auto client = Enter(Player().Resource("lvexp", 7).General("主角", "wujiangid", 3));
    EXPECT_EQ(client.Text("username"), "");
    EXPECT_EQ(client.Text("lvexp"), "0/0");
    EXPECT_FLOAT_EQ(static_cast<ui::ProgressBar&>(client.Find("expbar")).Value(), 1);
}

TEST(Hub, UnlocksFeaturesByProgressOrLevel) {
    // Buttons and lockers are expected separately, because a locker covers a feature that stays
    // visible while a locked button is hidden.
    struct Case {
        int chapters, level;
        std::string buttons, lockers;
    };
    const std::string buttons = "wujiangbtn zhaomubtn ciyaobtn shopbtn tianfubtn lianbingbtn";
    const std::string lockers = "yxzlocker zhudilocker lilianlocker lianmenglocker";
    // Progress works by steps: 5 opens two buttons even at level 1, 8 opens four and removes the
    // first locker, and 11 leaves one locker. Level 40 alone opens the buttons and removes the
    // lockers without any progress, but does not bring up zhanqiyxqc.
    for (const Case& expected :
         {Case{1, 39, "", lockers},
          {5, 1, "wujiangbtn zhaomubtn", lockers},
          {8, 39, "zhanqiyxqc wujiangbtn zhaomubtn ciyaobtn shopbtn", "zhudilocker lilianlocker lianmenglocker"},
          {11, 39, "zhanqiyxqc " + buttons, "lianmenglocker"},
          {0, 40, buttons, ""}}) {
        auto client = Enter(AtProgress(expected.chapters, expected.level));
        EXPECT_EQ(ShownOf(client, "zhanqiyxqc " + buttons), expected.buttons);
        EXPECT_EQ(ShownOf(client, lockers), expected.lockers);
    }
}

TEST(Hub, ALockerTakesItsButtonsTap) {
    // Both values are one short of what would open the feature: chapter 8 or level 40. The locker
    // lies over the button, so the tap gives its tip and the button's own command is not sent.
    auto client = Enter(AtProgress(7, 39));
    client.Tap("OpenZhanqiYXZ");
    EXPECT_TRUE(client.Shows("通关主线第8章后解锁"));
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(Hub, TogglesTheMainLineBanner) {
    auto client = Enter();
    for (const std::string stored : {"hidden", ""}) {
        client.Tap("HiddenOrShowZxtasktip");
        // The choice is written to the device's storage as well as applied to the banner, and the
        // loop checks both after either press.
        EXPECT_EQ(client.Device().keys.GetString("zxtasktipopen"), stored);
        EXPECT_EQ(client.IsShown("zxtasktip"), stored.empty());
    }
}

TEST(Hub, ARepeatedInitEntersTheGameAgain) {
    auto client = Enter();
    // Entering has already used the first init, so this reply serves the second one. Its third
    // text holds the player's id, the server's time and the gains, of which the middle amount is
    // gold.
    client.Server().Once("init",
                         Reply().Pstr(3, "777|1710475300|0_25_0").Block("userdaoju", "nomap_1_英雄启程__0_0_0_2"));
    // Stops the test if the button is not there to begin with, since its absence at the end would
    // then prove nothing. The reply raises the item's count to 2, which is what removes it.
    ASSERT_TRUE(client.IsShown("yingxiongqichengbtn"));
    client.Send("init");
    EXPECT_EQ(client.Text("idl"), "ID: 777");
    EXPECT_TRUE(client.Shows("获得金币x25"));
    EXPECT_FALSE(client.IsShown("yingxiongqichengbtn"));
}

TEST(BackRoad, LeavesOnlyTheFirstOpenPageUnlessAStageDescriptionBarsIt) {
    auto client = Enter();
    core::BackRoad road;
    ui::Node& layer = client.Game().screens.pages;
    ui::Node &land = layer.Add<ui::Panel>("land"), &shrines = layer.Add<ui::Panel>("shrines");
    ui::Node& description = layer.Add<ui::Panel>("description");
    road.Add(core::BackStep::AncientLand, land, [&] { land.Hide(); });
    road.Add(core::BackStep::BeastShrines, shrines, [&] { shrines.Hide(); });
    // Registered without an action of its own: while this page is visible, going back does
    // nothing.
    road.Add(core::BackStep::StageDescription, description);

    // This first call must leave both pages open, which the first pass of the loop confirms.
    road.Fanhui();
    description.Hide();
    // The shrines are left first although the land was registered first, so the order comes from
    // the BackStep values and not from the order of the Add calls. The last pass goes back with
    // nothing open, which must be harmless.
    for (const std::string_view open : {"land shrines", "land", ""}) {
        EXPECT_EQ(ShownOf(client, "land shrines"), open);
        road.Fanhui();
    }
}

TEST(Badges, MarkARewardOfTheJourneyFromItsLevelOn) {
    struct Case {
        int id, level, journeys;
        bool shown;
    };
    // Neighbouring rows pin the level at which a reward starts to show: 15 for 10020 and 5 for
    // 10000. A journey count of 2 hides it again, and 10005 is not marked even at level 60.
    for (const Case& test : {Case{10020, 14, 1, false},
                             {10020, 15, 1, true},
                             {10020, 15, 2, false},
                             {10019, 1, 1, true},
                             {10000, 4, 1, false},
                             {10000, 5, 1, true},
                             {10005, 60, 1, false}}) {
        auto client = Enter(Player()
                                .Level(test.level)
                                .Item("英雄启程", test.journeys)
                                .Block("userachieve", fmt::format("{},启程,,2,宝石x1,1,1", test.id)));
        EXPECT_EQ(client.IsShown("yingxiongqichengnewTip"), test.shown) << test.id << " at " << test.level;
    }
}

TEST(Badges, RememberThePacksAndEventsThatWereSeen) {
    auto client = Enter(Player()
                            .Block("shop_goods", "1,甲,,魂石.6.年,礼包,1,1,0|125,乙,,魂石.6.年,礼包,0,1,0")
                            .Block("events", "群英会_说明_1_2__deschuodong"));
    // Replaces the stored lists of seen packs and events, then sends a collection so that the
    // badges are worked out again from the new values.
    const auto shownAfter = [&](std::string_view packs, std::string_view events) {
        client.Device().keys.SetString("libaotanhao", packs);
        client.Device().keys.SetString("huodongtanhao", events);
        client.Send("shoucheng");
        return ShownOf(client, "shoplibaotanhao huodongtanhao");
    };
    // Seen entries must match whole: 12 and 25 do not add up to pack 125, nor does 群英 cover 群英会.
    // Pack 1 is missing from both lists and still does not hold the badge up in the second call,
    // so just pack 125 counts here.
    EXPECT_EQ(shownAfter(",12,25", ",群英"), "shoplibaotanhao huodongtanhao");
    EXPECT_EQ(shownAfter(",125", ",群英会"), "");
}

TEST(Badges, WatchOnlySwordTalentsWithinTheTreesLevel) {
    auto client = Enter();
    core::KWManager& state = client.Game().state;
    state.tianfulvexps = {std::make_shared<core::MapDaoju>("剑等级", 7)};
    // Copies a node of the test data and changes its name and branch for each row. With the sword
    // tree at level 7, the basic and strengthened talents are watched but the advanced one is not,
    // and the spear talent is left out.
    core::ZhujueTianfuTreeNode node = *state.tianfutreenodes.front();
    for (const auto& [name, pro, watched] : {std::tuple{"强化进攻*剑", "剑", true},
                                             {"高级进攻*剑", "剑", false},
                                             {"基础*剑", "剑", true},
                                             {"基础*枪", "枪", false}}) {
        node.name = name;
        node.pro = pro;
        EXPECT_EQ(city::IsWatchedTalent(node, state), watched) << name;
    }
}

TEST(Settings, SwitchesTheSoundOffAndOn) {
    auto client = Enter();
    client.Tap("OpenShezhi");
    // Each tap flips the stored number: the first writes 1 and the second puts 0 back.
    for (const int stored : {1, 0}) {
        client.Tap("yinxiao");
        EXPECT_EQ(client.Device().keys.GetInt("yinxiaoopen"), stored);
    }
}

TEST(Settings, ChecksAndCleansAGiftCodeAndNeverLogsIt) {
    auto client = Enter();
    // Atomic, so that the flag stays well defined even if a line is logged from another thread.
    // The listener is in place before the first code is typed and watches until the test ends.
    std::atomic<bool> leaked = false;
    const LogListener listener([&](LogLevel, std::string_view line) { leaked = leaked || Contains(line, "SECRET"); });
    client.Tap("OpenShezhi");
    // The codes are an empty one, one of 41 characters just over the limit, one of exactly 40, and
    // one with a comma. The first two are stopped with a tip and the others are sent. The field is
    // cleared after each, refused or not.
    for (const std::string& code :
         {std::string(), std::string(41, 'a'), std::string(40, 'a'), std::string("SECRET,1")}) {
        client.Type("chatinput", code);
        client.Tap("OnClickduihuan");
        EXPECT_EQ(client.Text("chatinput"), "");
    }
    EXPECT_TRUE(client.Shows("不能为空"));
    EXPECT_TRUE(client.Shows("不能超过40个字符"));
    // A comma separates the fields of a command, so the one in the code goes out as its full-width
    // form and the code stays a single argument.
    EXPECT_THAT(client.Sent(), ElementsAre("duihuanma," + std::string(40, 'a'), "duihuanma,SECRET，1"));
    EXPECT_FALSE(leaked);
    EXPECT_FALSE(client.IsShown("chongzhiInter"));

    // This status opens a page in place of the game screen, so of the two names just that page may
    // be visible.
    client.Server().Once("duihuanma", Reply().Status(110));
    client.Type("chatinput", "a");
    client.Tap("OnClickduihuan");
    EXPECT_EQ(ShownOf(client, "chongzhiInter kwgame"), "chongzhiInter");
}

}  // namespace
}  // namespace kw::test
