/*
 * Checks the rules for weighing, sorting, choosing and refining souls, naming presets and pricing
 * equipment, on records built in memory without a client or server. Soul makes the records, and
 * Ids reduces a list to its order, which is what the sorting and choosing tests compare.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/exchange_sort.h"
#include "core/records/equip.h"
#include "core/records/jianghun.h"
#include "core/records/map_daoju.h"
#include "core/records/wujiang.h"
#include "generals/equipment/equip_rules.h"
#include "generals/souls/one_click_rules.h"
#include "generals/souls/preset_rules.h"
#include "generals/souls/refine_rules.h"

namespace kw::generals {
namespace {

using core::Jianghun;
using testing::ElementsAre;

std::shared_ptr<Jianghun> Soul(std::string id, std::string type, int pos, int star = 1, int level = 0) {
    auto soul = std::make_shared<Jianghun>();
    std::tie(soul->id, soul->type, soul->pos, soul->star, soul->level) = std::tie(id, type, pos, star, level);
    return soul;
}

std::vector<std::string> Ids(const SoulRecords& souls) {
    std::vector<std::string> ids;
    for (const auto& soul : souls) ids.push_back(soul->id);
    return ids;
}

TEST(SoulRules, WeighASoulByTheSumOfItsMerits) {
    auto soul = Soul("a", "白虎", 2, 3, 3);
    soul->xiyoudu = "侯";
    EXPECT_EQ(JianghunQuanzhong(*soul), 10'033'288);
    soul->tx = "1_会心_暴击";
    soul->isqizhi = 1;
    EXPECT_EQ(JianghunQuanzhong(*soul), 9'034'288);
}

TEST(SoulRules, LeaveTiesInTheOrderOfTheExchanges) {
    SoulRecords bag{Soul("a", "应龙", 1), Soul("b", "应龙", 1), Soul("c", "应龙", 1), Soul("best", "应龙", 1, 6)};
    JianghunListSort(bag);
    // Soul best changes places with a, which therefore lands last; a stable sort would give best,
    // a, b, c.
    EXPECT_THAT(Ids(bag), ElementsAre("best", "b", "c", "a"));

    std::mt19937 random(1);
    // With 1 distinct value all 300 souls tie, with 5000 few do. The fixed seed repeats the same
    // numbers on each run, and ExchangeSort sets the expected order of ties.
    for (const int distinct : {1, 3, 40, 5000}) {
        SoulRecords sorted;
        for (int i = 0; i < 300; ++i) {
            sorted.emplace_back(Soul(std::to_string(i), "应龙", 1))->chongzhunum =
                static_cast<int>(random() % distinct);
        }
        SoulRecords exchanged = sorted;
        ExchangeSort(exchanged, &Jianghun::chongzhunum);
        JianghunListSortBycon(sorted, "重铸");
        EXPECT_EQ(Ids(sorted), Ids(exchanged)) << distinct;
    }
}

TEST(SoulRules, FilterByAWordOrSortTheBagItself) {
    SoulRecords bag{Soul("a", "白虎", 1), Soul("b", "应龙", 2), Soul("c", "白虎", 2, 6), Soul("worn", "白虎", 2)};
    bag[3]->equipid = "7";
    bag[1]->chongzhunum = 3;
    EXPECT_THAT(Ids(SelectSouls(bag, "白虎")), ElementsAre("c", "a"));
    // The word 二 picks slot 2: c leads with six stars, and worn is left out because its equipid is
    // set.
    EXPECT_THAT(Ids(SelectSouls(bag, "二")), ElementsAre("c", "b"));
    EXPECT_THAT(Ids(bag), ElementsAre("a", "b", "c", "worn"));
    // With 重铸 the bag itself is reordered, so the result is ignored and b moves up with its count
    // of 3.
    SelectSouls(bag, "重铸");
    EXPECT_THAT(Ids(bag), ElementsAre("b", "a", "c", "worn"));
}

TEST(SoulRules, PromiseASubAttributeWhenALevelDivisibleByThreeIsPassed) {
    // From 2 to 4 passes 3. From 3 to 5 passes none, as the starting level does not count, while
    // from 5 to 6 the level reached does.
    for (const auto& [level, exp, reached, raises] :
         {std::tuple{2, 4500, 4, true}, {3, 5500, 5, false}, {5, 3500, 6, true}}) {
        auto soul = Soul("a", "应龙", 1, 1, level);
        soul->exp = exp;
        const StrengthenPreview preview(*soul, {});
        EXPECT_EQ(preview.level, reached);
        EXPECT_EQ(preview.raisesSubAttribute, raises) << level;
    }
}

TEST(OneClickRules, ScoreStatsThenTheSetThenStarsThenTheMainAttribute) {
    auto soul = Soul("a", "冢虎", 2);
    std::tie(soul->mpro, soul->mpron, soul->pro1, soul->pro1n) = std::tuple("速度", 4, "兵力", 201);
    // The order of the steps matters: 500 doubled is 1,000, plus 1,000 is 2,000, times 5 is
    // 10,000, and the last 1,000 is added unmultiplied, giving 11,000.
    EXPECT_EQ(GetPingfen({}, *soul, SoulWeights()), ((400 + 100) * 2 + 1000) * 5 + 1000);
    EXPECT_THROW(SoulWeights("5=5=5=5=5=5=5=5"), MalformedText);
}

TEST(OneClickRules, CompleteAForcedSetBeforeTakingBetterSouls) {
    core::Wujiang general;
    general.id = "7";
    SoulRecords bag;
    for (int slot = 1; slot <= 6; ++slot) bag.push_back(Soul(fmt::format("big{}", slot), "冢虎", slot, 6));
    for (const int slot : {1, 2, 3, 5}) bag.push_back(Soul(fmt::format("tiger{}", slot), "白虎", slot));
    // Four one-star tigers beat six-star rivals in slots 1, 2, 3 and 5, leaving only 4 and 6 to
    // the big ones. The ids do not come in slot order.
    EXPECT_THAT(Ids(ChooseSouls(general, bag, SoulWeights())),
                ElementsAre("tiger1", "tiger3", "tiger5", "big4", "big6", "tiger2"));

    // What he wears may be chosen but completes no set; what another wears is out of reach.
    bag[0]->equipid = bag[1]->equipid = bag[6]->equipid = "7";
    bag[2]->equipid = bag[3]->equipid = "8";
    // With tiger1 worn only three free tigers are left, too few for the set of four. Slot 4 stays
    // empty because big4, its only soul, is worn by 8; big3 is too, so slot 3 falls to tiger3.
    EXPECT_THAT(Ids(ChooseSouls(general, bag, SoulWeights())), ElementsAre("big1", "big2", "tiger3", "big5", "big6"));
}

TEST(RefineRules, PriceAndDescribeAJadeByItsMode) {
    struct Case {
        const char* name;
        RefineMode mode;
        int gold;
        const char* range;
    };
    // The attribute is the third part of the name and the grade the fourth. Growth has a price but
    // no range, and a name without these parts costs 0 and has no text.
    for (const Case& each :
         {Case{"玉*魂*攻击加成*侯", RefineMode::Boost, 80'000, "攻击加成 +4%~7%"},
          Case{"玉*魂*暴击*王", RefineMode::Boost, 120'000, "暴击 +0%~0%"},
          Case{"璧*魂*速度*帝", RefineMode::Change, 400'000, "速度 7~12"},
          Case{"玉*魂*速度*兵", RefineMode::Growth, 25'000, ""}, Case{"玉*魂", RefineMode::Boost, 0, ""}}) {
        const Jade jade(core::MapDaoju(each.name, 1));
        EXPECT_EQ(jade.NeedGold(each.mode), each.gold) << each.name;
        EXPECT_EQ(jade.GetDesc(each.mode), each.range);
    }
}

TEST(GradeWords, EachKindOfItemWearsTheColoursOfItsOwnRanksOnly) {
    // A soul rank of 0 means either 兵 or an unknown word, and only the colour tells them apart: N
    // against an empty text. Jades answer N even for 皇, which souls and equipment do not know.
    for (const auto& [word, soulGrade, soulRank, equipGrade, jadeGrade] : {std::tuple{"兵", "N", 0, "", "N"},
                                                                           {"校", "G", 1, "", "N"},
                                                                           {"将", "R", 2, "R", "R"},
                                                                           {"王", "SSR", 4, "SSR", "SSR"},
                                                                           {"帝", "", 0, "", "SP"},
                                                                           {"皇", "", 0, "", "N"}}) {
        Jianghun soul;
        soul.xiyoudu = word;
        EXPECT_EQ(soul.ColourGrade(), soulGrade) << word;
        EXPECT_EQ(soul.GetXiyouduNum(), soulRank) << word;
        core::Equip item(fmt::format("1,,剑,武器,0,{},,剑,_", word));
        EXPECT_EQ(EquipGrade(item), equipGrade) << word;
        EXPECT_EQ(Jade(core::MapDaoju(fmt::format("玉*魂*攻击*{}", word), 1)).Colour(), jadeGrade) << word;
    }
}

TEST(PresetRules, RefuseANameForItsFirstFault) {
    EXPECT_EQ(PresetNameProblem("一二三四五六七八九十"), std::nullopt);
    // Length comes first and counts characters, not bytes: the space makes eleven here, yet the
    // length is reported. Separators are checked next, other signs last.
    EXPECT_EQ(PresetNameProblem("一二三四五 六七八九十"), "不能超过10个字");
    EXPECT_EQ(PresetNameProblem("一 二！"), "不能含有, | 空格");
    EXPECT_EQ(PresetNameProblem("一二！"), "只能是汉字字母和数字组成");
}

TEST(EquipRules, ReadEffectsAndPrices) {
    core::Equip item("1,,剑,武器,0,王,,剑枪骑,_破剑x0x无,整军二x3x提升N%，叠加N层,坏");
    const auto effects = ActiveEffects(item);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].title, "整军二lv.3");
    // The first N becomes the level, 3, and the text ends at the second. 破剑 at level 0 and 坏,
    // which has no level or text, give no effect.
    EXPECT_EQ(effects[0].description, "提升3%，叠加");
    for (const auto& [word, offered] :
         {std::pair{"王", true}, {"侯", false}, {"武器", true}, {"防具", false}, {"破剑", false}, {"整军", true}}) {
        EXPECT_EQ(IsOffered(item, "骑", word), offered) << word;
    }
    EXPECT_FALSE(IsOffered(item, "弓", ""));
    // Levels 0 and 5 both sell for 10,000, although level 4 brings 800,000, so the price does not
    // simply grow with the level.
    for (const auto& [level, value] : {std::pair{0, 10'000}, {1, 80'000}, {4, 800'000}, {5, 10'000}}) {
        item.lv = level;
        EXPECT_EQ(SaleValue(item), value);
    }
}

}  // namespace
}  // namespace kw::generals
