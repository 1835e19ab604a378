/*
 * Tests the conquest map, its intel window, the small map and the achievement list. NodeWindow
 * shows a part of the map through a fixed set of views, which jumps and drags point at other
 * nodes. The server's poll updates the nodes behind them and, while intel is open, that window
 * too. Tests queue one reply with Once, then tap or wait until the client asks for it. The map
 * runs from 0 to 99 on both axes, and several tests probe those limits.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/state/kw_manager.h"
#include "support/conquest.h"
#include "ui/widgets/bar.h"

namespace kw::test {
namespace {

using campaigns::MapPlace;
using campaigns::NodeWindow;
using sandbox::Reply;
using testing::Contains;
using testing::ElementsAre;

// Places on the sandbox map: kHome belongs to the player, kRival to somebody else, and kRiver is
// terrain that cannot be chosen.
constexpr MapPlace kHome{48, 52}, kFortress{50, 49}, kRival{50, 55}, kRiver{48, 47};
// Status text that goes into the second string of a reply; its first field becomes the title shown
// in juewei.
constexpr const char* kStatus = "县侯_1_2_3_4_5_0_0_0_0_0_0_10_7||";

Client OnMap() {
    auto client = Enter();
    EnterConquest(client);
    return client;
}

/// The places in the window's first and last views, once every view is seen to show its own node.
std::string Corners(const NodeWindow& window) {
    const MapPlace first = window.GetNodeManagerByPos(0, 0)->node->pos;
    MapPlace last;
    // Walks the whole window, so a view left on an old node is caught even when both corners are
    // right. The last view visited is the far corner.
    for (int x = 0; x < NodeWindow::kColumns; ++x) {
        for (int y = 0; y < NodeWindow::kRows; ++y) {
            last = window.GetNodeManagerByPos(x, y)->node->pos;
            EXPECT_EQ(last.Text(), (MapPlace{first.x + x, first.y + y}.Text()));
        }
    }
    return first.Text() + " " + last.Text();
}

TEST(ConquestMap, JumpsWithinItsLimitsAndKeepsTheStagger) {
    auto client = OnMap();
    NodeWindow& window = ConquestOf(client).window;
    // The window spans 12 columns and 14 rows. A jump to 0,0 starts it at 1,1 and a jump to 99,99
    // ends it at 97,98, so a jump stops short of the map's outermost cells.
    for (const auto& [place, corners] :
         {std::pair{"0,0", "1,1 12,14"}, {"99,99", "86,85 97,98"}, {"50,51", "45,45 56,58"}}) {
        window.Qianwang2(place);
        EXPECT_EQ(Corners(window), corners);
    }
    // After this drag the jump lands a row off, on 49 instead of 50, because the staggered rows
    // must stay in step.
    client.Drag("mapView", {0, -campaigns::TaofanodeManager::dis});
    window.Qianwang2("50,50");
    EXPECT_EQ(window.GetCenterNodePos().Text(), "50,49");
}

TEST(ConquestMap, DragsOnePoolOfViewsToEitherCornerAndDropsTheChoice) {
    auto client = OnMap();
    NodeWindow& window = ConquestOf(client).window;
    TapNode(client, kFortress);
    ASSERT_TRUE(client.IsShown("xiangxi"));
    // A drag closes the panel of the chosen node.
    client.Drag("mapView", {-150, 0});
    EXPECT_FALSE(client.IsShown("xiangxi"));

    window.Qianwang2("8,8");
    // Unlike a jump, drags reach the very corners, 0,0 and 99,99.
    for (int drag = 0; drag < 4; ++drag) client.Drag("mapView", {190, 250});
    EXPECT_EQ(Corners(window), "0,0 11,13");
    window.Qianwang2("90,90");
    for (int drag = 0; drag < 4; ++drag) client.Drag("mapView", {-190, -250});
    EXPECT_EQ(Corners(window), "88,86 99,99");
    // 12 columns by 14 rows make 168 views; a higher count would mean that dragging created new
    // ones.
    EXPECT_EQ(window.GetNodeManagerByPos(0, 0)->Parent()->Children().size(), 168);
}

TEST(ConquestMap, ThePollChangesOnlyOwnersAndFightsAndAMalformedTextChangesNothing) {
    auto client = OnMap();
    // Kept so that later checks can tell whether the map still holds this same node object or a
    // rebuilt one.
    const auto home = ConquestOf(client).map.GetNodeByPos(kHome);
    const auto poll = [&](const std::string& nodes) {
        client.Server().Once("updateshangluo", Reply().Pstr("0|0,0|" + nodes).Pstr(2, kStatus));
        // Waits just past the five seconds between polls, so that the queued reply is used.
        client.Wait(5.1);
    };
    // The record for 500,3 lies outside the map and is passed over. The one for home also names
    // another name and resource, but only its owner and fight flag are taken.
    poll("500,3,1,野,普通领地,,铜,1,枪|48,52,9,别名,普通领地,曹操,银,1,枪,0,0,0,1,1");
    EXPECT_THAT(client.Sent(), ElementsAre("updateshangluo,48,52,"));
    EXPECT_EQ(home->guishu + home->isfight + home->name, "曹操1铜矿");
    EXPECT_EQ(client.Text("juewei"), "县侯");

    client.ExpectErrors();
    for (const std::string tail : {",0", ",0,0"}) {
        // The first record is well formed and would make 刘备 the owner; the second has 10 or 11
        // fields, which cannot be read. Since 曹操 remains, the text must be read to its end before
        // anything is changed. Entering the map follows the same rule and keeps the old nodes.
        const std::string nodes = "48,52,9,别名,普通领地,刘备,银,1,枪|1,1,9,别名,普通领地,,银,1,枪" + tail;
        poll(nodes);
        client.Server().Once("entershangluo", Reply().Pstr("0|0,0|" + nodes).Pstr(2, kStatus));
        client.Send("entershangluo");
        EXPECT_EQ(ConquestOf(client).map.GetNodeByPos(kHome), home);
        EXPECT_EQ(home->guishu, "曹操");
    }
}

TEST(ConquestMap, AnOwnNodePaysItsLevyOnceAndCanBeGivenUp) {
    auto client = OnMap();
    TapNode(client, kHome);
    // The second tap finds the levy already collected, so only one shangluozhengshou is sent.
    TapNode(client, kHome);
    EXPECT_EQ(client.Text("choosezuobiaoandname"), "铜矿(48,52)");
    EXPECT_EQ(client.Text("gongzhanorfangqi"), "放弃");
    client.Tap("GongzhanOrFangqi");
    EXPECT_THAT(client.Sent(), ElementsAre("shangluozhengshou,48,52", "fangqishangluonode,48,52"));
    EXPECT_TRUE(client.Shows("放弃完毕"));
    EXPECT_FALSE(client.IsShown("xiangxi"));
    TapNode(client, kHome);
    // The player no longer owns the node, so the same button now offers an attack.
    EXPECT_EQ(client.Text("gongzhanorfangqi"), "攻占");
}

TEST(ConquestMap, ARivalsNodeLeadsToTheLineUpAndARiverToATip) {
    auto client = OnMap();
    client.Drag("mapView", {0, 60});
    TapNode(client, kRiver);
    EXPECT_TRUE(client.Shows("特殊地形无法选取"));
    TapNode(client, kRival);
    EXPECT_EQ(client.Text("fname"), "江东小霸王");
    client.Tap("QuanliGongzhan");
    const core::KWManager& state = client.Game().state;
    EXPECT_TRUE(client.IsShown("chuzhan"));
    // The line-up screen takes its target and mode from this shared state, and yuanzhenghps must
    // hold one entry per general.
    EXPECT_EQ(state.targetid, "50,55");
    EXPECT_TRUE(state.yuanzhengisquanli && state.isshangluo);
    EXPECT_EQ(state.yuanzhenghps.size(), state.wujiangs.size());
}

TEST(ConquestIntel, ShowsTheGarrisonFarmsAndFollowsThePoll) {
    auto client = OnMap();
    TapNode(client, kHome);
    client.Tap("Qingbao");
    EXPECT_EQ(client.Text("qingbaoNameAndLevel"), "铜矿 Lv.6");
    EXPECT_TRUE(client.IsShown("yuanjuntime"));
    client.Tap("Tuntian");
    EXPECT_EQ(client.Text("tuntiannum"), "3");

    // Intel text for the poll's third string: the node before the bar, the garrison after it. The
    // node has no owner now, which hides the reinforcement time and the Tuntian button.
    const std::string intel = "48,52,6,银矿,普通领地,,银,9,枪符,0,0,77|甲,5,0,40,剑";
    client.Server().Once("updateshangluo", Reply().Pstr("0|0,0").Pstr(2, kStatus).Pstr(3, intel));
    client.Wait(5);
    // With intel open the poll's argument also names the watched node after the first place.
    EXPECT_THAT(client.Sent(), Contains("updateshangluo,48,52,48,52"));
    EXPECT_EQ(client.Text("zhiyechanchu"), "枪符:77/小时");
    EXPECT_FALSE(client.IsShown("yuanjuntime") || client.IsShown("Tuntian"));
    EXPECT_THAT(client.Texts("names"), ElementsAre("甲", "李儒", "弓兵", "弓兵"));
    // 甲 has 5 health of a maximum of 0, which must give an empty bar.
    EXPECT_EQ(static_cast<ui::ProgressBar&>(client.Find("hpbars")).Value(), 0);
}

TEST(ConquestIntel, ALateReplyLeavesAnotherChosenNodeAlone) {
    auto client = OnMap();
    TapNode(client, kFortress);
    // Taps without waiting for the answer, so the intel reply is still on its way when the other
    // node is chosen.
    client.TapOnly("Qingbao");
    const auto other = ConquestOf(client).map.GetNodeByPos(kRival);
    ConquestOf(client).window.GetNodeMByNode(*other)->Tap();
    client.Settle();
    EXPECT_FALSE(client.IsShown("qingbao"));
    // The late reply must not be written into the newly chosen node either.
    EXPECT_EQ(other->pos.Text(), "50,55");
}

TEST(ConquestSmallMap, MarksTheLatestHoldingsAndJumpsToTheChosenCell) {
    auto client = OnMap();
    client.Tap("OpenSmap");
    // Opened and closed once first, so the second opening has to replace old marks. Of its three
    // records, 900_4 is off the map.
    client.Tap("CloseSmap");
    client.Server().Once("opensmap", Reply().Pstr("1_2_s|3_4_k|900_4_o"));
    client.Tap("OpenSmap");
    EXPECT_EQ(client.Count("smapguishupref"), 2);
    client.Tap("Qianwang");
    EXPECT_TRUE(client.Shows("先点击想要前往的地点"));
    client.Tap("ShangluoSmapNode");
    client.Tap("Qianwang");
    EXPECT_FALSE(client.IsShown("smap"));
    EXPECT_EQ(ConquestOf(client).window.GetCenterNodePos().Text(), "7,6");
}

TEST(ConquestBars, AMaximumOfZeroOrLessGivesAnEmptyBar) {
    struct Case {
        int have, most;
        float share;
    };
    // The share is have divided by most, held between 0 and 1: 5 of 10 gives 0.5 and 20 of 10
    // gives 1. A maximum of 0 or below gives 0 without dividing.
    const std::vector<Case> cases{{5, 0, 0}, {0, 0, 0}, {5, -10, 0}, {5, 10, 0.5f}, {20, 10, 1}};
    std::vector<std::string> generals, achievements;
    for (const auto& [have, most, share] : cases) {
        generals.push_back(fmt::format("将,{},{},40,剑", have, most));
        achievements.push_back(fmt::format("{},占地,,1,,{},{}", achievements.size() + 1, have, most));
    }
    auto client = OnMap();
    // Finds the bar of one row by its name and index, counted from 0 like the cases.
    const auto share = [&](std::string_view bar, std::size_t index) {
        return static_cast<ui::ProgressBar&>(client.Find(fmt::format("{}#{}", bar, index))).Value();
    };
    // The same cases pass through two record formats: achievements parted by bars here, generals
    // parted by equals signs below.
    client.Server().Once("getshangluoachieve", Reply().Pstr("甲,乙,3,10,丙,丁,5,8").Pstr(2, Join(achievements, "|")));
    client.Tap("OnClickTask");
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_FLOAT_EQ(share("jindubar", index), cases[index].share) << cases[index].have << "/" << cases[index].most;
    }
    client.Tap("CloseAchieve");
    TapNode(client, kHome);
    client.Server().Once("getshangluonodeqingbao",
                         Reply().Pstr("48,52,6,银矿,普通领地,,银,9,枪符,0,0,77|" + Join(generals, "=")));
    client.Tap("Qingbao");
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_FLOAT_EQ(share("hpbars", index), cases[index].share) << cases[index].have << "/" << cases[index].most;
    }
}

TEST(ConquestSmallMap, MarksOnlyTheCellsOfTheMap) {
    auto client = OnMap();
    // 0 and 99 are still on the map; -1 and 100 are tried on both axes and leave no mark.
    for (const auto& [record, marked] :
         {std::pair{"0_0_s", 1}, {"99_99_k", 1}, {"100_4_o", 0}, {"4_100_s", 0}, {"-1_4_s", 0}, {"4_-1_k", 0}}) {
        client.Server().Once("opensmap", Reply().Pstr(record));
        client.Tap("OpenSmap");
        EXPECT_EQ(client.Count("smapguishupref"), marked) << record;
        client.Tap("CloseSmap");
    }
}

TEST(ConquestMap, AJumpFromTheMeritRankingDropsTheChoice) {
    auto client = OnMap();
    TapNode(client, kHome);
    client.Tap("OnClickShangluoZhangong");
    client.Tap("guanzhan");
    EXPECT_EQ(ConquestOf(client).window.GetCenterNodePos().Text(), "51,46");
    // A jump started from the ranking must close the panel of the node left behind, as a drag
    // does.
    EXPECT_FALSE(client.IsShown("xiangxi"));
}

TEST(ConquestAchievements, ShowProgressAndReturnToTheMap) {
    auto client = OnMap();
    client.Server().Once("getshangluoachieve",
                         Reply().Pstr("甲,乙,3,10,丙,丁,5,8").Pstr(2, "1,占地,,2,,4,0|2,探索,,3,,1,2"));
    client.Tap("OnClickTask");
    EXPECT_EQ(client.Text("taskjindu") + " " + client.Text("achievequanli3"), "3/10 8/5");
    EXPECT_THAT(client.Texts("isover"), ElementsAre("完成", "未完成"));
    // 占地 has 4 of a maximum of 0 and so an empty bar, although it is marked finished: the mark
    // does not come from the bar.
    EXPECT_EQ(static_cast<ui::ProgressBar&>(client.Find("jindubar")).Value(), 0);
    client.Tap("CloseAchieve");
    EXPECT_TRUE(client.IsShown("mapView") && client.IsShown("OnClickTask"));
}

}  // namespace
}  // namespace kw::test
