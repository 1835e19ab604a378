/*
 * Checks how the bag sorts, groups, sells and uses items, partly through the rule functions and
 * partly through the screen. Stock comes from one of two helpers: AtBag writes item records into
 * the client's state before the bag opens, while Using enters with a given player and presses the
 * use button on one named item. The tests then follow the outcome into the visible cells and the
 * commands sent.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "city/bag/bag_rules.h"
#include "core/state/kw_manager.h"
#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds one item record with fields joined by underscores. The place itself holds two underscores
// and so fills three fields: Item("精铁", 1) gives "nomap_1_精铁_说明_0_0_0_1". The id "nomap" marks an
// item without a map entry of its own.
std::string Item(std::string_view name, int count, std::string_view id = "nomap", std::string_view place = "0_0_0") {
    return fmt::format("{}_1_{}_说明_{}_{}", id, name, place, count);
}

Client AtBag(const std::vector<std::string>& items) {
    auto client = Enter();
    // The records go in before the bag is opened, because the list is built from the state on
    // opening.
    client.Game().state.GetMyWujiangs({.dj = Join(items, "|")});
    client.Tap("daojubtn");
    return client;
}

Client Using(std::string_view name) {
    auto client = Enter(Player().Item("帝魄", 2));
    client.Tap("daojubtn");
    // The items used in these tests are found under this tab; the cell is then picked by its
    // caption, so its position in the list does not matter.
    client.Tap("UpdateShowDaojuQita");
    client.Tap(fmt::format("text:{}", name));
    client.Tap("daojuusebtn");
    return client;
}

TEST(Bag, SortsTreasureMapsFirstAndByPlace) {
    const std::string block = Join(std::vector{Item("精铁", 1), Item("藏宝图", 1, "c", "2_3_1"),
                                               Item("高级藏宝图", 1, "a"), Item("藏宝图", 1, "b", "2_1_5")},
                                   "|");
    auto items = ReadRecords<core::MapDaoju>(block, '|');
    city::DaojuSort(items);
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->id);
    // The plain item has the lowest place of 0_0_0 and still ends up last, so being a map outranks
    // the place. Between b at 2_1_5 and c at 2_3_1 the second number decides, before the third is
    // looked at.
    EXPECT_THAT(ids, ElementsAre("a", "b", "c", "nomap"));
}

TEST(Bag, ListsEachItemInItsViews) {
    // Half of these records have a count of zero. The treasure map is still listed with none held,
    // while 双倍经验, 精铁 and the 璧 disappear. The seal and the jade are held but missing from the
    // opening view; they turn up under their own tabs.
    auto client =
        AtBag({Item("藏宝图", 0, "7"), Item("双倍经验", 0, "8"), Item("皮革", 2, "9"), Item("精铁", 0),
               Item("帅印*银", 1), Item("王魄", 3), Item("玉*应龙*攻击加成*王", 1), Item("璧*魂*速度*将", 0)});
    EXPECT_THAT(client.Texts("daojuname"), testing::UnorderedElementsAre("藏宝图", "皮革", "王魄"));
    EXPECT_EQ(client.Text("daojunum"), "1/80");
    EXPECT_EQ(client.Text("daojunamel"), "藏宝图");

    using Names = std::vector<std::string>;
    for (const auto& [tab, names] : {std::pair{"UpdateShowDaojuYu", Names{"应龙*百攻"}},
                                     {"UpdateShowDaojuBi", {}},
                                     {"UpdateShowDaojuTask", {"藏宝图"}},
                                     {"UpdateShowDaojuQita", {"皮革", "帅印*银", "王魄"}}}) {
        // Switching tabs must also close the description that the opening view had selected, or it
        // would describe an item no longer listed.
        client.Tap(tab);
        EXPECT_THAT(client.Texts("daojuname"), testing::UnorderedElementsAreArray(names)) << tab;
        EXPECT_FALSE(client.IsShown("daojudesc"));
    }
}

TEST(Bag, FetchesTheEffectsBeforeListingThem) {
    auto client = AtBag({Item("铁壁Lv1", 1), Item("王魄", 1)});
    // Two levels of one effect are described, but just Lv1 is held. The list shows the name
    // without its level, and the description uses the matching entry: its leading 3 becomes
    // "3号位特效。" and the text follows.
    client.Server().Once("getjhtxinfo2", Reply().Pstr("3_铁壁Lv1_防御提升&3_铁壁Lv2_防御大增"));
    client.Tap("OnClickDaojuTexiao");
    EXPECT_THAT(client.Texts("daojuname"), ElementsAre("铁壁"));
    client.Tap("MapDaojuClick");
    EXPECT_EQ(client.Text("daojudescl"), "3号位特效。防御提升");
    client.Tap("daojuduanhunbtn");
    EXPECT_TRUE(client.IsShown("yuanpeiduanhunInter"));
}

TEST(Bag, ASaleUpdatesTheCellAndRemovesItWithTheLastUnit) {
    auto client = AtBag({Item("的卢", 3)});
    // Queues the server's answer first, then selects the item and presses sell. Selecting again
    // for each sale keeps the steps independent of what the previous one left open.
    const auto sell = [&](Reply reply) {
        client.Server().Once("salenomapdaoju", std::move(reply));
        client.Tap("MapDaojuClick");
        client.Tap("daojusalebtn");
    };
    // The refused sale comes first and leaves the stock of 3 alone; the next two replies set the
    // count to 2 and then 0, at which point the cell goes.
    sell(Reply().Status(2));
    EXPECT_TRUE(client.Shows("无效"));
    sell(Reply().Block("userdaoju", Item("的卢", 2)));
    // The first label with this name is the bag's total, so the item's own count is the second,
    // index 1.
    EXPECT_EQ(client.Text("daojunum#1"), "2");
    sell(Reply().Block("userdaoju", Item("的卢", 0)));
    EXPECT_EQ(client.Count("MapDaojuClick"), 0);
    EXPECT_THAT(client.Sent(), testing::Each("salenomapdaoju,的卢"));
}

TEST(Bag, UsingAnItemReturnsToTheCity) {
    auto client = Using("双倍经验");
    EXPECT_THAT(client.Sent(), ElementsAre("usenomapdaoju,双倍经验"));
    EXPECT_TRUE(client.Shows("使用成功"));
    EXPECT_TRUE(client.IsShown("main"));
    EXPECT_FALSE(client.IsShown("daoju"));
}

TEST(Bag, ConvertsNoMoreImperialSoulsThanAreHeld) {
    auto client = Using("帝魄");
    // Three additions follow one subtraction, yet the amount stops at the 2 that Using puts in
    // stock.
    for (const char* button : {"DeDipoNum", "AddDipoNum", "AddDipoNum", "AddDipoNum"}) client.Tap(button);
    EXPECT_EQ(client.Text("zixuandiponuml"), "2/2");
    for (int press = 0; press < 6; ++press) client.Tap("ChangeDipoType");
    client.Tap("UseYuanpo");
    // The chosen type is joined to the item's name, and the amount comes last.
    EXPECT_THAT(client.Sent(), ElementsAre("usenomapdaoju,帝魄,帝魄*枪,2"));
}

TEST(Bag, EachSealOffersItsOwnGenerals) {
    auto client = Using("帅印*普通");
    // The name is read while the list is still open, since the tap that follows uses up the
    // choice.
    const std::string chosen = client.Text("wjname#1");
    client.Tap("choosezixuan#1");
    EXPECT_THAT(client.Sent(), ElementsAre("updatewujiangtujian,", "usenomapdaoju,帅印*普通," + chosen));

    core::KWManager& state = client.Game().state;
    // The protagonist is copied into the lambda as a template before the list is cleared below.
    // Each call makes a separate general from it, so changing an id or a grade does not touch the
    // others.
    const auto add = [&, model = *state.Protagonist()](int id, std::string grade) {
        auto& general = *state.wujiangtujians.emplace_back(std::make_shared<core::Wujiang>(model));
        general.wujiangid = id;
        general.ur = std::move(grade);
    };
    state.wujiangtujians.clear();
    for (const int id : {2, 81, 82}) add(id, "SSR");
    add(3, "SR");
    // The SR general, 3, is offered by none of these seals. Among the SSR ones, 82 belongs to the
    // special seal alone, while 81 is left out by the silver seal though the ordinary one offers
    // it.
    for (const auto& [seal, expected] : {std::pair{"帅印*普通", "2 81"}, {"帅印*特殊", "82"}, {"帅印*银", "2"}}) {
        std::vector<int> ids;
        for (const auto& general : city::GeneralsOnOffer(seal, state)) ids.push_back(general->wujiangid);
        EXPECT_EQ(Join(ids, " "), expected);
    }
}

TEST(Bag, TheAmuletTakesExactlyFiveGenerals) {
    auto client = Using("虎符");
    client.Sent();
    const auto names = client.Texts("wjname");
    // Rows 0 to 4 fill the five places, row 5 finds no room, and the second tap on row 1 takes
    // that general out again. Four remain, so confirming gives the tip and sends nothing.
    for (const int row : {0, 1, 2, 3, 4, 5, 1}) client.Tap(fmt::format("ChooseHufusuiji#{}", row));
    client.Tap("ZixuanHufuSure");
    EXPECT_TRUE(client.Shows("需要5个位置全部选择才可以使用"));
    EXPECT_THAT(client.Sent(), IsEmpty());

    client.Tap("ChooseHufusuiji#6");
    client.Tap("ZixuanHufuSure");
    // Row 6 takes the place that row 1 left free instead of joining the end, so the names go out
    // in the order 0, 6, 2, 3, 4.
    EXPECT_THAT(client.Sent(), ElementsAre("usenomapdaoju,虎符," +
                                           Join(std::array{names[0], names[6], names[2], names[3], names[4]}, ",")));
}

}  // namespace
}  // namespace kw::test
