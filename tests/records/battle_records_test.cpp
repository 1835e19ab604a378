/*
 * Checks how battle records are read from their text forms and written back: units with skills and
 * buffs, lists of actions, and status lines. The separators nest, with + between the fields of a
 * unit, skill or buff and | between those parts, while actions use # within and $ between them.
 * Malformed text must throw MalformedText, and other tests cover values worked out from the
 * fields, such as level scaling, sides and figures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/records/zhandou_action.h"
#include "core/records/zhandou_wujiang.h"

namespace kw::core {
namespace {

using testing::ElementsAre;

// The tenth field is hpmaxnow, 9500, and the sixteenth is resist, 5.
const std::string kHead = "1+3+500+normal+关羽+1+900+300+10000+9500+9000+210+25+150+10+5+青龙+2+77+骑+蜀+特效+专精";
// A unit has four skills, and an unused one is written as ++++0+0 to hold its place. In the third,
// 3 is the full cooldown and 1 is nowcd.
const std::string kSkills = "|斩+dantidmg+1duan+一击+0+0|++++0+0|水淹+aoedmg+3duan+三击+3+1|++++0+0|";

TEST(BattleUnit, WritesBackWhatItReadExceptBossAndIcon) {
    const std::string buffs = "str+30+2+str+0+|dun+500+100+dun+1+护盾";
    // Seven more fields follow the usual head here, the last two being the boss mark and the icon.
    // They are read but not written, so the text that comes back has the plain head.
    const ZhandouWujiang boss(kHead + "+a+b+c+d+e+1+蚩尤" + kSkills + buffs);
    EXPECT_TRUE(boss.isboss);
    EXPECT_EQ(boss.icon, "蚩尤");
    EXPECT_EQ(boss.hpmaxnow, 9500);
    EXPECT_EQ(boss.resist, 5);
    EXPECT_EQ(boss.skill3.nowcd, 1);
    EXPECT_EQ(boss.ZdwjToString(), kHead + kSkills + buffs);
    EXPECT_TRUE(ZhandouWujiang(kHead + kSkills).buffs.empty());
}

TEST(BattleUnit, RejectsMalformedStrings) {
    // In turn: empty skills, a head cut short, a word where a skill's cooldown number belongs, and
    // a buff with two fields.
    for (const std::string& text :
         {kHead + "||||", "1+3+500" + kSkills, kHead + "|斩+a+b+c+soon||||", kHead + kSkills + "str+30"}) {
        EXPECT_THROW(ZhandouWujiang{text}, MalformedText) << text;
    }
}

TEST(BattleUnit, ScalesAMapEnemyToItsLevel) {
    // An unknown key gives an empty row, which is what makes the last enemy below throw.
    const EnemyTables tables{[](std::string_view key) {
                                 return key == "曹操1" ? "曹操1,伏羲,10000,1000,500,200,10,150,3,4,斩,无,无,无" : "";
                             },
                             [](std::string_view name) { return name == "斩" ? "斩+dantidmg+1duan+一击+0" : ""; }};
    // The text holds the name, the key of the table row and the level. The row's figures are
    // scaled by level: hp is 6082 at level 50 and 13586 at level 70. A skill entry of 无 leaves the
    // skill's name empty.
    const ZhandouWujiang enemy("曹操,曹操1,50", tables);
    EXPECT_EQ(enemy.hpnow, 6082);
    EXPECT_EQ(enemy.str, 543);
    EXPECT_EQ(enemy.skill1.type, "dantidmg");
    EXPECT_EQ(enemy.skill2.skillname, "");
    EXPECT_EQ(ZhandouWujiang("曹操,曹操1,40", tables).def, 249);
    EXPECT_EQ(ZhandouWujiang("曹操,曹操1,70", tables).hp, 13586);
    EXPECT_THROW(ZhandouWujiang("曹操,无名,50", tables), MalformedText);
}

TEST(BattleUnit, SidesDependOnTheKindOfBattle) {
    // Codes 3 and 7 are on one side in pve and opposed in pvp, so team codes can be compared only
    // together with the kind of battle.
    for (const auto& [first, second, kind, together] :
         {std::tuple{3, 7, "pve", true}, {3, 7, "pvp", false}, {1, 1, "pvpjjc", true}, {9, 10, "zhanqi", false}}) {
        ZhandouWujiang one, other;
        one.teamcode = first;
        other.teamcode = second;
        EXPECT_EQ(one.IsTeamMate(other, kind), together) << kind;
    }
}

TEST(BattleUnit, ChoosesItsFigure) {
    // An icon wins over the profession, and so does a name with a figure of its own, as 上古巫师
    // shows. For other names the profession decides.
    for (const auto& [name, icon, pro, figure] : {std::array{"关羽", "", "骑", "关羽"},
                                                  {"李四", "", "枪", "枪将"},
                                                  {"李四", "蚩尤", "枪", "蚩尤"},
                                                  {"上古巫师", "", "策", "张角"},
                                                  {"李四", "", "策", "策士"}}) {
        ZhandouWujiang unit;
        unit.name = name;
        unit.icon = icon;
        unit.pro = pro;
        EXPECT_EQ(unit.GetZdWjQuanshen(), figure);
    }
}

TEST(BattleSkill, ReadsBothForms) {
    // After the sixth field come the attacks, parted by a dot, with / between their parts and ?
    // before an effect. The empty piece before the ? is dropped, while an attack without effects
    // keeps one empty entry. SkillToString leaves the attacks out.
    const ZhandouSkill served("火计+aoedmg+3duan+放火+3+2+开始/甲/?烧.结束/乙/");
    ASSERT_EQ(served.attacks.size(), 2u);
    EXPECT_EQ(served.attacks[0].ToStr(), "开始/甲/烧");
    EXPECT_THAT(served.attacks[1].xiaoguos, ElementsAre(""));
    EXPECT_EQ(served.SkillToString(), "火计+aoedmg+3duan+放火+3+2");
    // With false as the second argument the text's current cooldown, 2, is not taken over and
    // nowcd stays 0.
    EXPECT_EQ(ZhandouSkill("火计+aoedmg+3duan+放火+3+2", false).nowcd, 0);

    const ZhandouSkill simulated("治疗+huifu+danti+1+20+回复+2");
    EXPECT_EQ(std::tuple(simulated.needcp, simulated.dmg, simulated.needcd), std::tuple(1, 20, 2));
    EXPECT_EQ(simulated.SkillToString(), "治疗+huifu+danti+1+20+回复+2");
}

TEST(BattleBuff, DescribesItself) {
    // The number is not always shown as it stands: zhanyi 3 gives 9% and 7%, but zhanyi 6 gives 5%
    // and 5%. A dun shows the text in its last field, and an unknown type has no description.
    for (const auto& [text, description] : {std::pair{"str+30+2+a", "增加30%攻击"},
                                            {"spd+30+2+a", "增加30速度"},
                                            {"dun+500+100+a+1+护盾", "护盾"},
                                            {"xuanyun+1+1+a", "无法行动"},
                                            {"biyue+8+1+a", "暴击率增加8%造成伤害增加8%受到伤害减少30%"},
                                            {"zhanyi+3+1+a", "攻击增加9%，受到伤害减少7%"},
                                            {"zhanyi+6+1+a", "攻击增加5%，受到伤害减少5%"},
                                            {"unknown+1+1+a", ""}}) {
        EXPECT_EQ(Buff(text).GetDesc(), description);
    }
}

TEST(BattleAction, ReadsAListAndWritesItBack) {
    // Empty pieces between $ signs are skipped. A missing or empty last field becomes 0, and a
    // piece without any # turns into a blank action instead of an error.
    EXPECT_EQ(ActionsToString(ReadActions("$$斩#buff#1#e#a#s$#dead#100###3#$#buff#2####2$noise$")),
              "斩#buff#1#e#a#s#0$#dead#100###3#0$#buff#2####2$##0####0");
    // These fail for having five fields, for a third field that is no number, and for a seventh
    // that is none.
    for (const char* text : {"a#b#1#d#e", "a#b#x#d#e#f", "a#b#1#d#e#f#x"}) {
        EXPECT_THROW(ReadActions(text), MalformedText) << text;
    }
}

TEST(BattleAction, ReadsStatusWithOrWithoutCooldowns) {
    // The piece after the first underscore holds four cooldowns. Each later piece is a unit, with
    // its buffs behind the first bar, so the first unit has none and the second has two.
    const ActionStatus served("2_0|1|2|3_1|_6|xuanyun+1+1+xuanyun|str+5+2+str");
    EXPECT_EQ(served.cooldowns, (std::array{0, 1, 2, 3}));
    ASSERT_EQ(served.units.size(), 2u);
    EXPECT_TRUE(served.units[0].buffs.empty());
    EXPECT_EQ(served.units[1].buffs.at(1).str, 5);
    // A single number in that place is not taken as cooldowns, so they stay unset.
    EXPECT_FALSE(ActionStatus("2_1_1|").cooldowns);
    EXPECT_EQ(ReadBars("1+300000|6+-5").at(1).atbar, -5);
}

}  // namespace
}  // namespace kw::core
