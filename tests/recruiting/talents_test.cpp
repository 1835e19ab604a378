/*
 * Exercises the talent tree on screen and the rules beneath it. Screen tests open the tree with a
 * prepared player, act on a node and check requests, texts and the drawn branches; rule tests
 * build a Talent from text and ask IsCanLvup or Describe directly. Costs and prerequisites are
 * weighed against the player state, so that must be set up first.
 */
#include <gmock/gmock.h>

#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/state/kw_manager.h"
#include "generals/talents/talent_rules.h"
#include "platform/device.h"
#include "support/client.h"
#include "support/drawing_check.h"
#include "support/painted_marks.h"
#include "ui/theme.h"

namespace kw::test {
namespace {

using testing::ElementsAre;

Client AtTalents(const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("tianfubtn");
    // Discards the requests recorded so far, so that a test sees those made after opening.
    client.Sent();
    return client;
}

TEST(Talents, RaisesATalentAndChoosesASkill) {
    auto client = AtTalents(Player().Item("天赋点", 3));
    client.Tap("text:守备*剑");
    // The need stands before the stock: the rise costs 2 of 3 points, which leaves 2/1.
    EXPECT_EQ(client.Text("cailiao1num"), "2/3");
    client.Tap("Nodelevelup");
    EXPECT_EQ(client.Text("tianfulv"), "Lv.4/5");
    EXPECT_EQ(client.Text("cailiao1num"), "2/1");
    client.Tap("CloseTianfuDescInter");
    client.Tap("checkboxbg");
    EXPECT_THAT(client.Sent(), ElementsAre("tianfutreelvup,守备*剑", "tianfutreeskillchoose,破军斩*剑"));
    client.Tap("CloseTianfuTree");
    EXPECT_FALSE(client.IsShown("tianfutreetanhao"));
}

TEST(Talents, TheBoughOfALearntTalentTurnsGoldAtOnce) {
    auto client = AtTalents(Player().Item("天赋点", 4).Item("虎符", 10));
    client.Tap("Jinjie");
    client.Tap("text:横扫*剑");
    const std::size_t gilded = PaintedMarks(client.Find("tree")).LinesOf(ui::theme::kGold);
    // Created before the tap, so that it covers the frames in which the branch changes colour.
    const DrawingCheck check(client);
    client.Tap("Nodelevelup");
    client.Wait(0.2);
    EXPECT_EQ(client.Game().state.GetTianfutree("横扫*剑")->lv, 1);
    EXPECT_GT(PaintedMarks(client.Find("tree")).LinesOf(ui::theme::kGold), gilded);
    // With no frame compared, the empty fault below would prove nothing.
    EXPECT_GT(check.Compared(), 0);
    EXPECT_EQ(check.FirstFault(), "") << check.Faults() << " frames differed";
}

TEST(Talents, RiseOnlyWithEveryPrerequisiteAndCost) {
    auto client = Enter(Player().Item("天赋点", 2));
    EXPECT_TRUE(client.IsShown("tianfutreetanhao"));
    core::KWManager& state = client.Game().state;
    state.GetWujiangByName("关羽")->skillsp = "威震华夏=3";
    // The fields are level, top level, costs, required talents and required generals. The state
    // holds 2 points and 关羽 with a skill at 3, so 关羽*3 passes and 关羽*4 fails. A cost without an
    // amount, an unknown talent even at =0, and a general without a level are refused too.
    for (const auto& [fields, canRise] : {std::pair{"0,1,天赋点x2,体魄*剑=2,关羽*3", true},
                                          {"1,1,天赋点x2,,", false},
                                          {"0,1,天赋点x3,,", false},
                                          {"0,1,天赋点x2_虎符x999,,", false},
                                          {"0,1,天赋点,,", false},
                                          {"0,1,天赋点x2,体魄*剑=2_轻身*剑=1,", false},
                                          {"0,1,天赋点x2,无此*剑=0,", false},
                                          {"0,1,天赋点x2,,关羽*4", false},
                                          {"0,1,天赋点x2,,童渊", false}}) {
        const generals::Talent talent("甲*剑," + std::string(fields) + ",,,0,0,0,剑");
        EXPECT_EQ(generals::IsCanLvup(talent, state), canRise) << fields;
    }
}

TEST(Talents, DescribeASkillByItsLevel) {
    generals::Talent talent("斩*剑,1,3,点x1,,,,斩=1=a+b+一+0+甲=a+b+二+3+乙=a+b+三+2+丙,0,0,0,剑");
    EXPECT_EQ(generals::Describe(talent).now, "一");
    EXPECT_EQ(generals::Describe(talent).next, "2级 乙\n3级 丙");
    talent.lv = 2;
    // Level 2 has a cooldown of 3, which is appended; level 1 has 0 and showed none. The list of
    // upgrades still starts at level 2, with the reached entry in green.
    EXPECT_EQ(generals::Describe(talent).now, "二[00FF00]（冷却3回合）[-]    ");
    EXPECT_EQ(generals::Describe(talent).next, "[00FF00]2级 乙[-]\n3级 丙");
}

TEST(Talents, OpenTiersByLevelAndProfessionsByTheServersWord) {
    auto client = AtTalents(Player().Item("枪主角", 2));
    client.Tap("Jinjie");
    EXPECT_TRUE(client.Shows("破甲*剑"));
    client.Tap("OnClickQiangnPro");
    client.Tap("CloseBigTip");
    EXPECT_EQ(client.Text("exp"), "35/60");
    client.Tap("Gaoji");
    // The higher tier stays closed below level 8: the notice appears and 列阵*枪 is still in view.
    EXPECT_TRUE(client.Shows("需要枪职等级达到8"));
    EXPECT_TRUE(client.Shows("列阵*枪"));
    client.Tap("zhuanzhibtn");
    EXPECT_THAT(client.Sent(), ElementsAre("zhujueprojiesuo,枪", "tianfuzhuanzhi,枪"));
    EXPECT_FALSE(client.IsShown("zhuanzhibtn"));
}

TEST(Talents, SurviveAMissingProtagonistAndAVanishedTalent) {
    auto client =
        AtTalents(Player().Edit([](sandbox::Account& account) { account.generals.Remove("wujiangid", "45"); }));
    EXPECT_FALSE(client.IsShown("zhuanzhibtn"));
    client.Tap("TianfuTreeNode");
    // The answer replaces the tree with a single new talent, so the one whose details are open no
    // longer exists and its window has to close.
    client.Server().Once(
        "tianfutreelvup",
        sandbox::Reply().Pstr("新*剑,0,1,点x1,,,,,0,0,0,剑&剑等级_1").Pstr(3, "45,甲=1,乙=1,丙=1,丁=1"));
    client.Tap("Nodelevelup");
    EXPECT_FALSE(client.IsShown("tianfudescInter"));
    EXPECT_EQ(client.Count("TianfuTreeNode"), 1);
}

TEST(Talents, ClosingMarksTheShrineTutorialOnlyBelowLevelThirty) {
    // The two levels straddle the limit: closing at 29 sets the mark, closing at 30 leaves it at
    // 0.
    for (const auto& [level, mark] : {std::pair{29, 1}, {30, 0}}) {
        auto client = AtTalents(Player().Level(level).Item("战棋主线进度", 10));
        client.Tap("CloseTianfuTree");
        EXPECT_EQ(client.Game().device.keys.GetInt("shenshouci"), mark);
    }
}

}  // namespace
}  // namespace kw::test
