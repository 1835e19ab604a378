/*
 * Tests the small widgets that show items, rewards, generals and resources, and the parsing of
 * reward records. The fixture holds a manual clock and a game state with a short table of effects.
 * Most tests add a widget to the root, give it data through UpdateShow and then read the shown
 * text by node name, while taps, presses and frames go through the stage.
 */
#include "core/records/jianghun.h"
#include "core/records/map_daoju.h"
#include "core/state/kw_manager.h"
#include "core/widgets/chuzhan_show.h"
#include "core/widgets/map_daoju_click.h"
#include "core/widgets/resource_bar.h"
#include "core/widgets/zhandou_result_item.h"
#include "platform/clock.h"
#include "ui/stage.h"

namespace kw::core {
namespace {

class Cells : public ui::Stage {
protected:
    // Entries are parted by & and their fields by underscores: place, name, effect. The first one
    // is what lets a later test expect place 3 and 防御+8% for 坚守.
    Cells() { state.effects.UpdateJHTXInfo("3_坚守_防御+8%&1_会心Lv1_暴击&1_破军Lv2_攻击&1_神射_攻击&3_原胚*坚守_坯"); }

    std::string TextOf(std::string_view name) {
        const auto nodes = ui::FindShown(scene, name);
        // The marker tells a missing node from one that is shown with an empty text.
        return nodes.empty() ? "(hidden)" : nodes.front()->PlainText();
    }

    // Must be declared before state, which is constructed with it.
    platform::ManualClock clock;
    KWManager state{clock, assets};
};

TEST_F(Cells, EachPlaceGradesAndShortensNamesInItsOwnWay) {
    struct Case {
        std::string name, label, reward, bag;
    };
    // An empty grade leaves a trailing space, as in "精铁 ", so the space in the expected texts
    // matters.
    const auto read = [](const ItemCaption& caption) { return fmt::format("{} {}", caption.text, caption.grade); };
    for (const Case& row : {
             // All three places shorten 攻击加成 to 百攻, but only the bag drops the leading 玉. The
             // ending 王 gives SSR, while 校 in the next row gives no grade.
             Case{"玉*应龙*攻击加成*王", "玉*应龙*百攻 SSR", "玉*应龙*百攻 SSR", "应龙*百攻 SSR"},
             Case{"玉*应龙*速度*校", "玉*应龙*速度 ", "玉*应龙*速度 ", "应龙*速度 "},
             Case{"金碎片", "金碎片 SSR", "金碎片 ", "金碎片 "},
             Case{"精铁", "精铁 ", "精铁 R", "精铁 R"},
             Case{"兵法*高", "兵法*高 SP", "兵法*高 SP", "兵法*高 "},
             Case{"帝魄*剑", "帝魄*剑 SP", "帝魄*剑 SP", "帝魄*剑 SP"},
             Case{"原胚*坚守", "原胚*坚守 SSR", "坚守 SSR", "坚守 SSR"},
             Case{"会心Lv1", "会心Lv1 SSR", "会心Lv1 SP", "会心 "},
             Case{"神射", "神射 SP", "神射 SP", "神射 SP"},
             Case{"", " ", " ", " "},
         }) {
        EXPECT_EQ(read(LabelCaption(row.name, state.effects)), row.label);
        EXPECT_EQ(read(RewardCaption(row.name, state.effects)), row.reward);
        EXPECT_EQ(read(BagCaption(row.name, state.effects)), row.bag);
    }
}

TEST_F(Cells, ABagCellShowsCountsAboveOneAndAnEffectsLevel) {
    auto& cell = root.Add<MapDaojuClick>(state.effects);
    // One cell is used for all rows, so the count of 3 from the first must also disappear in the
    // second.
    for (const auto& [name, count, shownCount, stars] :
         {std::tuple{"破军Lv2", 3, "3", "★★☆"}, {"会心Lv1", 1, "(hidden)", "★"}, {"精铁", 0, "(hidden)", "(hidden)"}}) {
        cell.UpdateShow(std::make_shared<MapDaoju>(name, count));
        EXPECT_EQ(TextOf("daojunum"), shownCount);
        EXPECT_EQ(TextOf("starg"), stars);
    }
}

TEST_F(Cells, ARewardOpensItsSoulOrItsEffect) {
    std::string opened;
    auto& cell = root.Add<ZhandouResultItem>(
        state.effects, RewardViewers{[&](auto soul) { opened = soul->type; }, [&](auto text) { opened = text; }});
    auto soul = std::make_shared<Jianghun>();
    soul->type = "白虎";
    soul->pos = 4;

    cell.UpdateShow("白虎", 1, soul);
    Tap(cell);
    EXPECT_EQ(opened, "白虎");
    EXPECT_EQ(TextOf("pos"), "四");

    // The name and count are split at the x. No soul comes with this reward, so the tap opens the
    // effect's text from the fixture's table.
    cell.UpdateShow(Reward::FromNameAndCount("坚守x2"));
    Tap(cell);
    EXPECT_EQ(opened, "3号位特效，赋予将魂后效果：防御+8%");
    EXPECT_EQ(TextOf("num"), "2");

    // A general has neither a soul nor an effect to open, so the cell must stop taking taps.
    cell.UpdateShow(Reward::FromRecord("关羽,武将"));
    EXPECT_FALSE(ui::IsTappable(cell));
    EXPECT_EQ(TextOf("num"), "");

    // 坚守 is in the table of effects and 无名 is not, yet both must open the record's own fourth
    // part.
    for (const char* blank : {"原胚*坚守,1,原胚*三,赋予三号位将魂", "原胚*无名,1,原胚*一,赋予三号位将魂"}) {
        // Otherwise a tap that does nothing would pass on the text of the round before.
        opened.clear();
        cell.UpdateShow(Reward::FromRecord(blank));
        Tap(cell);
        EXPECT_EQ(opened, "赋予三号位将魂") << blank;
    }
}

TEST_F(Cells, ARewardRecordReadsItsDescriptionOnlyForABlank) {
    // The third part decides, and it must begin with 原胚: "ziyuan*原胚" does not count, nor does a
    // name that begins so. A record without a fourth part gives an empty description.
    for (const auto& [record, desc] : {std::pair{"原胚*坚守,2,原胚*三,可镶嵌", "可镶嵌"},
                                       {"原胚*坚守,2,原胚,可镶嵌", "可镶嵌"},
                                       {"宝石,30,ziyuan,不读", ""},
                                       {"原胚*坚守,2,ziyuan*原胚,不读", ""},
                                       {"原胚*坚守,2,原胚*三", ""},
                                       {"宝石,30", ""}}) {
        EXPECT_EQ(Reward::FromRecord(record).desc, desc) << record;
    }
}

TEST_F(Cells, AHeldRewardExplainsItselfOnScreenUntilItIsReleasedOrGone) {
    // Put in a corner, where a description that ran off the screen would show up in Lint.
    auto& cell = root.Add<ZhandouResultItem>(state.effects).At(ui::Anchor::TopRight);
    cell.UpdateShow("金碎片", 5, nullptr, true);
    const ui::Point centre = cell.Bounds().Centre();
    // The destroying round must come last, as the cell is gone after it. There the description has
    // to vanish although no release follows.
    for (const bool destroyed : {false, true}) {
        scene.Press(centre);
        Frames(1);
        EXPECT_EQ(TextOf("itemdescl"), "可以兑换指定拥有碎片角色的碎片");
        EXPECT_THAT(ui::Lint(scene), testing::IsEmpty());
        destroyed ? cell.Destroy() : scene.Release(centre);
        Frames(1);
        EXPECT_EQ(TextOf("itemdescl"), "(hidden)");
    }
}

TEST_F(Cells, EmptyingASlotUnticksItsCardOnlyWhileThatShowsTheSameGeneral) {
    auto& card = root.Add<GeneralCard>().At(ui::Anchor::Top);
    auto& slot = root.Add<ChuzhanShow>();
    const auto placed = std::make_shared<Wujiang>(), other = std::make_shared<Wujiang>();
    for (const auto& onCard : {placed, other}) {
        // Both are ticked anew, since the round before has unticked placed.
        placed->isSelect = other->isSelect = true;
        slot.UpdateShow(placed, &card);
        // The slot keeps its card while the card may turn to another general. With placed on it
        // the tap unticks the card; with other on it the tick must stay.
        card.UpdateShow(onCard);
        Tap(slot);
        EXPECT_FALSE(slot.IsShown());
        EXPECT_FALSE(placed->isSelect);
        EXPECT_EQ(card.IsSelected(), onCard == other);
    }
}

TEST_F(Cells, TheResourceBarFollowsTheStore) {
    root.Add<ResourceBar>(state);
    // Set after the bar was added, so the bar has to pick the values up in a later frame rather
    // than when it is built.
    state.userziyuan = std::make_shared<Userziyuan>();
    state.userziyuan->junliang = 186;
    state.userziyuan->baoshi = 7;
    state.daojus = {std::make_shared<MapDaoju>("粮仓", 12)};
    Frames(1);
    EXPECT_EQ(TextOf("liangcao"), "186/240");
    EXPECT_EQ(TextOf("diamond"), "7");
}

}  // namespace
}  // namespace kw::core
