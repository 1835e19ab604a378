/*
 * Checks the small text helpers of the state code: cleaning and measuring what a player types,
 * finding lines by key, and choosing colours and passive effects by name. Each test is
 * self-contained and feeds in literal text. Most of the cases cover near misses, such as a key
 * that is only the start of another.
 */
#include "core/records/zhandou_skill.h"
#include "core/state/grade_colours.h"
#include "core/state/passive_effects.h"
#include "core/state/player_text.h"
#include "state/samples.h"

namespace kw::core {
namespace {

TEST(PlayerText, LosesTheSeparatorsOfCommands) { EXPECT_EQ(MsgStrReplace("a,b_c|d.e;f:g汉"), "a，b c d。e f g汉"); }

TEST(PlayerText, CountsDigitsAsHalfWidth) {
    // Three wide characters and one digit give 4, so the half is rounded up. The emoji is one
    // character but counts as 2.
    for (const auto& [text, width] : {std::pair{"", 0}, {"100%", 2}, {"三个字1", 4}, {"ab 1", 3}, {"😀", 2}}) {
        EXPECT_EQ(GetStringLength(text), width) << text;
    }
}

TEST(LineTable, GivesTheFirstLineWithTheWholeKey) {
    // 斩击 begins with the key but is a different one, so its line is passed over. Of the two lines
    // with the same key, the earlier wins.
    const LineTable table("斩击+1\n斩+2\n斩+3\n", '+');
    EXPECT_EQ(table.Find("斩"), "斩+2");
    EXPECT_EQ(table.Find("刺"), "");
}

TEST(GradeColours, RaritiesAndStatGradesAreSeparateScales) {
    EXPECT_EQ(RarityColours("王").value().top, (Colour{1, 0.56f, 0}));
    EXPECT_EQ(RarityColours("SSR"), StatGradeColours("SS"));
    EXPECT_FALSE(RarityColours("A"));
    EXPECT_FALSE(StatGradeColours("SSR"));
}

TEST(PassiveEffects, ComeFromTheFirstStepWithTheTiming) {
    ZhandouSkill skill("仁德+被动++说明+0+0+回合/说明/治疗.主将技/说明/攻击>10>全军?防御.主将技/说明/速度");
    EXPECT_EQ(GetTheBeidongXiaoguoType("主将技", skill), "攻击>10>全军");
    EXPECT_FALSE(HasTheBeidongXiaoguoType("副将技", skill));
    EXPECT_EQ(GetTheBeidongXiaoguoType("副将技", skill), "");
    // Another step with the same timing follows, but the search stops at the first match and
    // throws there instead of moving on.
    skill.attacks.at(1).xiaoguos.clear();
    EXPECT_THROW(GetTheBeidongXiaoguoType("主将技", skill), MalformedText);
}

}  // namespace
}  // namespace kw::core
