/*
 * Checks the rules behind the roster screens as plain functions: sorting and choosing generals,
 * growth badges, costs and the wording of details. Generals are built by hand with one-letter ids,
 * so an expected order or selection reads as one short string. Cases that need a player's state
 * take it from an entered client and then replace its generals. The cost cases pick levels at the
 * ends of ranges and where the material changes.
 */
#include <gmock/gmock.h>

#include "core/state/kw_manager.h"
#include "generals/awakening/growth_costs.h"
#include "generals/details/detail_rules.h"
#include "generals/roster/growth_badges.h"
#include "support/client.h"

namespace kw::generals {
namespace {

using core::Wujiang;
using testing::ElementsAre;

// Id and name are the same text, and each general starts with two stars and profession 剑. Cases
// change just the fields their rule looks at.
std::shared_ptr<Wujiang> General(std::string id, int level, std::string faction = "蜀") {
    auto general = std::make_shared<Wujiang>();
    general->id = general->name = std::move(id);
    general->level = level;
    general->star = 2;
    general->pro = "剑";
    general->zhenying = std::move(faction);
    return general;
}

std::string Ids(const GeneralRecords& generals) {
    std::string ids;
    for (const auto& general : generals) ids += general->id;
    return ids;
}

// Ties are not kept in their old order. From a, b, c the exchange swaps a with the higher c,
// giving c, b, a, and the tie of b and a is left as it is. A stable sort would give "cab".
TEST(GeneralLists, SortLeavesTiesAsTheExchangeDoes) {
    GeneralRecords list{General("a", 1), General("b", 1), General("c", 2)};
    WujiangListSort(list);
    EXPECT_EQ(Ids(list), "cba");

    // Indexes follow the sorted list "cba", so b becomes 弓 and a the favourite. Asked for 弓, b
    // leads, then a by his mark, then c. With false the mark no longer lifts a above c, whose
    // level is higher.
    list[1]->pro = "弓";
    list[2]->ischangyong = 1;
    WujiangListSort(list, true, "弓");
    EXPECT_EQ(Ids(list), "bac");
    WujiangListSort(list, false);
    EXPECT_EQ(Ids(list), "bca");
}

// Five generals differ in one respect or two, so each expected string shows who is left out. The
// trained a cannot feed himself, and e is the protagonist, whom training and shoubei both leave
// out.
TEST(GeneralLists, EachKindTakesItsOwnGenerals) {
    auto client = test::Enter();
    core::KWManager& state = client.Game().state;
    state.wujiangs = {General("a", 1, ""), General("b", 1, ""), General("c", 1, ""), General("d", 1, ""),
                      General("e", 1)};
    state.wujiangs[1]->name = "精英校尉";
    state.wujiangs[2]->name = "百炼校尉";
    state.wujiangs[3]->star = 3;
    state.wujiangs[4]->wujiangid = core::kProtagonistId;
    state.lmzwjs = {General("l", 1)};
    state.baguawjs = {General("g", 1)};
    // Only some lists use these terms: lianmeng and pvpbp drop b through allowed, and xieli
    // returns the given generals in place of the player's own.
    const ListTerms terms{.trained = state.wujiangs[0].get(),
                          .given = {General("x", 1)},
                          .allowed = [](const Wujiang& general) { return general.id != "b"; }};

    // For shengji, b drops out by his name and c and d remain. For shengxing b alone is left, with
    // two stars like a, while d has three.
    const std::pair<const char*, const char*> cases[] = {
        {"shengji", "cd"},     {"shengxing", "b"},  {"shoubei", "abcd"},     {"lianmeng", "acde"}, {"pvpbp", "acde"},
        {"lianmengzhan", "l"}, {"baguafight", "g"}, {"yuanzhengfight", "e"}, {"xieli", "x"},       {"", "abcde"}};
    for (const auto& [context, ids] : cases) EXPECT_EQ(Ids(GeneralsFor(state, context, terms)), ids) << context;
}

// Six generals are watched. The first six fill the places; g at 12 is no higher than the lowest
// and stays out; h at 13 replaces a, the earliest of those at 12. Hence "bcdefh".
TEST(GrowthBadges, WatchTheHighestLevelsAndDropTheEarliestOfTheLowest) {
    auto client = test::Enter(test::Player().Level(9).Souls(0).Item("剑术*初", 3).Resource("gold", 0));
    core::KWManager& state = client.Game().state;
    state.wujiangs = {General("a", 12), General("b", 12), General("c", 20), General("d", 20),
                      General("e", 20), General("f", 20), General("g", 12), General("h", 13)};
    EXPECT_EQ(Ids(WatchedGenerals(state).All()), "bcdefh");

    const WatchedGenerals watched(state);
    // Finishing the awakening of the watched six leaves a as one who could still grow. He is not
    // watched, so the overall badge stays off.
    for (const auto& general : watched.All()) general->njuexinglv = kLastAwakeningStage;
    EXPECT_TRUE(CheckJuexingTanhao(state, *state.wujiangs[0]));
    EXPECT_FALSE(CheckJuexingTanhao(state, *General("young", 11)));
    EXPECT_FALSE(CheckWjTanhao(state));
    // Raising this level alone is enough to light the badge; the generals are unchanged.
    state.userziyuan->lv = 10;
    EXPECT_TRUE(CheckWjTanhao(state));
}

// The number is the stage one starts from. Early stages need one material, later ones two, and a
// profession without materials of its own, here 无, gets those of 剑.
TEST(GrowthCosts, OfAnAwakeningStage) {
    EXPECT_THAT(StepFromStage(0, "枪").materials, ElementsAre(Material{"枪术*初", 3, "N"}));
    EXPECT_THAT(StepFromStage(1, "无").materials, ElementsAre(Material{"剑术*初", 6, "N"}));
    EXPECT_THAT(StepFromStage(5, "策").materials,
                ElementsAre(Material{"兵法*初", 24, "SR"}, Material{"策略*专", 20, "SR"}));
    const AwakeningStep last = StepFromStage(8, "骑");
    EXPECT_THAT(last.materials, ElementsAre(Material{"马战法*专", 44, "SP"}, Material{"马战法*高", 36, "SSR"}));
    EXPECT_EQ(last.level, 55);
    EXPECT_EQ(last.gold, 30000);
}

// The binding needs exactly two materials in a cost. A place that is not used still appears, with
// its count of 0.
std::string Spelt(const Cost& cost) {
    const auto& [first, second] = cost.materials;
    return fmt::format("{} {} {} {} {}", first.name, first.count, second.name, second.count, cost.price);
}

// CostFrom takes the level before the step, so 9 is the last one with a price and 10 costs
// nothing.
TEST(GrowthCosts, OfTheBeastsPower) {
    const auto& [troops, speed, attack, defence] = kBeastBranches;
    EXPECT_EQ(Spelt(attack.CostFrom(4)), "凤羽*中级 14 凤羽*高级 7 40000");
    EXPECT_EQ(Spelt(defence.CostFrom(9)), "玄武之心 10 玄武之魂 5 370000");
    EXPECT_EQ(Spelt(troops.CostFrom(10)), " 0  0 0");
    EXPECT_EQ(troops.Effect(7), "将领士兵数提升9%");
    EXPECT_EQ(speed.Effect(7), "将领速度提升7");
    // Defence comes last in kBeastBranches but reads 0 here although the text ends in 2, so the
    // text does not follow the order of the array.
    EXPECT_EQ(defence.Level("=1=0=2"), 0);
}

// A count of 0 means the step needs just one material, though the second name is still filled in.
TEST(GrowthCosts, OfSpecialities) {
    using enum Speciality::Kind;
    EXPECT_EQ(Spelt(Speciality("剑", Attack).CostFrom(0)), "龙鳞*低级 3 凤羽*低级 0 10");
    EXPECT_EQ(Spelt(Speciality("枪", Troops).CostFrom(11)), "玄武之心 10 白虎之心 10 115");
    EXPECT_EQ(Spelt(Speciality("弓", Defence).CostFrom(21)), "朱雀之魂 17 玄武之魂 17 215");
    EXPECT_EQ(Spelt(Speciality("策", Leader).CostFrom(0)), "朱雀之心 1 龙鳞*高级 0 25");
    EXPECT_EQ(Spelt(Speciality("骑", Own).CostFrom(7)), "白虎之魂 10 青龙之魂 10 305");
    // Texts are compared exactly, including the percent sign: it is full-width for 剑 and plain in
    // the 骑 line below.
    EXPECT_EQ(Speciality("剑", Leader).GetZhuanjingXiaoguoByZhuanjingNameAndLv(6), "所有剑职攻击提升11％");
    EXPECT_EQ(Speciality("骑", Own).GetZhuanjingXiaoguoByZhuanjingNameAndLv(10), "所有骑职暴击伤害增加30%");
    EXPECT_EQ(Speciality("剑", Speed).GetZhuanjingXiaoguoByZhuanjingNameAndLv(11), "无");
    EXPECT_EQ(Speciality("剑", Troops).GetZhuanjingXiaoguoByZhuanjingNameAndLv(20), "所有剑职士兵提升20％");
}

// Levels 9 and 10 lie on either side of a change of material. From 20 on the name carries the
// profession, and at 55 nothing is left to pay.
TEST(GrowthCosts, OfTheExclusiveItem) {
    const std::tuple<int, Material, int> cases[] = {{9, {"将魄", 50, "SR"}, 100000},
                                                    {10, {"王魄", 10, "SSR"}, 120000},
                                                    {20, {"帝魄*弓", 10, "SP"}, 270000},
                                                    {39, {"帝魄*弓", 300, "SP"}, 695000},
                                                    {55, {"帝魄*弓", 0, "SP"}, 0}};
    for (const auto& [level, material, gold] : cases) {
        EXPECT_EQ(ExclusiveItemMaterial(level, "弓"), material) << level;
        EXPECT_EQ(LvupzhuanshuNeedGold(level), gold) << level;
    }
}

// A chance is added up first: 60 + 40 reaches 100 and turns red, 60 + 39 stays a plain 99%. A
// percentage keeps base and bonus apart. Four factions together give no text at all.
TEST(Details, WriteStatsFactionsAndCaps) {
    EXPECT_EQ(ColouredStat(StatForm::Chance, 60, 40), "[FF0000]100%[-]");
    EXPECT_EQ(ColouredStat(StatForm::Chance, 60, 39), "99%");
    EXPECT_EQ(ColouredStat(StatForm::Percentage, 150, 5), "150%[00FF00]+5%[-]");
    EXPECT_EQ(PlainStat(StatForm::Chance, 8, 2), "8%+2%");
    EXPECT_EQ(FactionText("蜀,汉"), "蜀 汉");
    EXPECT_EQ(FactionText("蜀,汉,魏,吴"), "");

    Wujiang general;
    general.star = 3;
    EXPECT_EQ(ShownLevelCap(general, 20), 25);
    general.isnew = true;
    EXPECT_EQ(ShownLevelCap(general, 20), 21);
    // The cap of a new general can lie below the level passed in: 45 still gives 30.
    EXPECT_EQ(ShownLevelCap(general, 45), 30);
}

// Groups are split by = and their parts by +. At level 3 the special skill uses the second group:
// 强, two rounds of cooldown and 攻击 9. The third group starts at level 5, while the codex shows the
// last group, 极, whatever the level.
TEST(Details, DescribeSkillsByLevelAndTheSpecialSkillByPairsOfStages) {
    Wujiang general;
    general.zhenying = "蜀";
    general.skill1 = "斩=1=a+b+劈砍+0+一++壹";
    general.skillsp = "威=3=a+b+弱+0+一+主将技/x/攻击>5>全体+壹=a+b+强+2+二+主将技/x/攻击>9>全体+贰=a+b+极+2+三++叁";

    EXPECT_THAT(SkillTableRows(general, 1), ElementsAre("劈砍", ""));
    EXPECT_THAT(SkillTableRows(general, kSpecialSkill),
                ElementsAre("强", "[00FF00]（冷却2回合）[-]    ", "", "[00FF00]3级 二[-]", "5级 三"));
    EXPECT_THAT(CodexSkillLines(general, 1), ElementsAre("劈砍", "一", "此技能不可升级", "", "", ""));
    EXPECT_THAT(CodexSkillLines(general, kSpecialSkill), ElementsAre("极", "三", "Lv.2 贰", "Lv.3 叁", "", ""));
    EXPECT_EQ(CommanderBonusOf(general)->effect, "攻击+9%");
    EXPECT_EQ(CommanderBonusOf(general)->range, "全");
    EXPECT_EQ(CaptionOfSkill(general, kSpecialSkill).name, "未解锁");

    general.skillsp = "";
    EXPECT_FALSE(CommanderBonusOf(general));
    EXPECT_THAT(SkillTableRows(general, kSpecialSkill), ElementsAre("", ""));
}

}  // namespace
}  // namespace kw::generals
