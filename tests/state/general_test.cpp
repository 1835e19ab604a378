/*
 * Checks how a general is read from text and what is worked out from the result: weights for
 * sorting, scores, reachable levels, figures, skills and grades. The first tests build a Wujiang
 * directly, since its own methods need no other data. Those on Store go through the game state,
 * because completing skills, choosing the experience table and grading stats depend on the
 * catalogue and items held there.
 */
#include "core/records/wujiang_info_skill.h"
#include "core/state/specialities.h"
#include "state/samples.h"

namespace kw::core {
namespace {

using testing::ElementsAre;

TEST(General, ReadsEachGroupOfFieldsFromItsPlace) {
    // Each field holds its own index as text, so an expected number is the place the member is
    // read from. Field 57 alone is overridden, to test the flag.
    const Wujiang g(NumberedFields(75, {{57, "1"}}));
    EXPECT_THAT((std::array{g.level, g.isJuexing, g.str, g.resist, g.jhstr, g.jhresist, g.islocked, g.zhandouli}),
                ElementsAre(2, 5, 6, 13, 24, 31, 35, 39));
    EXPECT_THAT((std::array{g.pvpstr, g.pvpresist, g.njuexinglv, g.haoganlv, g.yxz3num, g.yxz3numnew}),
                ElementsAre(48, 55, 58, 61, 65, 70));
    EXPECT_THAT(
        (std::array{g.skillsp, g.jianghunids[5], g.ur, g.fangjuid, g.pjspd, g.pvpjianghun, g.fujiangji, g.icon}),
        ElementsAre("17", "23", "34", "43", "47", "56", "60", "67"));
    EXPECT_TRUE(g.isnew);
    // The flag is set by "1"; the word "true" does not count.
    EXPECT_FALSE(Wujiang(NumberedFields(61, {{57, "true"}})).isnew);
}

TEST(General, AcceptsOnlyTheKnownFieldCounts) {
    for (int count = 1; count <= 73; ++count) {
        // Text grows by whole groups of fields, so lengths between the known ones are refused.
        // From 71 on, longer text is accepted.
        const bool known = (count >= 40 && count <= 48) || count == 57 || count == 61 || count >= 71;
        if (known) {
            EXPECT_NO_THROW(Wujiang{NumberedFields(count)}) << count;
        } else {
            EXPECT_THROW(Wujiang{NumberedFields(count)}, MalformedText) << count;
        }
    }
    // 43 fields end just before field 43, fangjuid, and wuqiid is then left empty as well. In the
    // same way 47 fields lack field 47, pjspd, and pjstr stays empty.
    EXPECT_EQ(Wujiang(NumberedFields(43)).wuqiid, "");
    EXPECT_EQ(Wujiang(NumberedFields(47)).pjstr, "");
}

TEST(General, OnANameCardBringsItsOwnSoulsAndNoOptionalFields) {
    // A name card puts six soul slots behind the fields, split by ":", so the soul after the
    // double colon lands in slot 1. 50 fields are fine here, though the plain constructor refuses
    // that count.
    const Wujiang general = Wujiang::FromNameCard(NumberedFields(50) + "::" + SoulText("s") + "::::");
    EXPECT_EQ(general.ischangyong, 0);
    EXPECT_FALSE(general.jianghunlist[0]);
    ASSERT_TRUE(general.IsEquipedJianghun());
    EXPECT_EQ(general.jianghunlist[1]->id, "s");
    EXPECT_THROW(Wujiang::FromNameCard(NumberedFields(40) + ":::::"), MalformedText);
}

TEST(General, WeighsForListsAndAsMaterial) {
    Wujiang general(GeneralText("g", {{2, "10"}, {3, "2"}, {34, "SSR"}, {36, "5"}, {37, "剑"}, {14, "a=1=x=y"}}));
    general.ischangyong = 1;
    // A matching profession adds 100000000, which outweighs the rest of the sum.
    EXPECT_EQ(general.GetJiaquan(false, "剑"), 110589500);
    EXPECT_EQ(general.GetJiaquan(false, "枪"), 10589500);

    constexpr int kBase = 140500;
    // The weight as material for 关羽 depends on the name and on whether skills are still to be
    // raised. A named general stands at -2000; one of the same name gains 1000000 while a skill is
    // unfinished, giving 998000. 百炼校尉 falls to 0 once nothing is left to raise, and 精英校尉 is 0
    // either way.
    for (const auto& [name, unfinished, finished] : {std::tuple{"关羽", kBase + 998000, kBase - 2000},
                                                     {"校尉", kBase + 8000, kBase + 8000},
                                                     {"精英校尉", 0, 0},
                                                     {"百炼校尉", kBase + 898000, 0},
                                                     {"张飞", kBase - 2000, kBase - 2000}}) {
        general.name = name;
        // Level 1 with two effect texts, x and y, is unfinished; level 2 completes it.
        general.skill1 = "a=1=x=y";
        EXPECT_EQ(general.GetJiaquan("关羽"), unfinished) << name;
        general.skill1 = "a=2=x=y";
        EXPECT_EQ(general.GetJiaquan("关羽"), finished) << name;
    }
}

TEST(General, CountsLockedSkillsAsComplete) {
    Wujiang general;
    // The skill is unfinished, but without awakening it is locked and does not count against the
    // general. Awakening unlocks it and turns the answer around.
    general.skill2 = "b=1=x=y";
    EXPECT_TRUE(general.IsAllskillMan());
    general.isJuexing = 1;
    EXPECT_FALSE(general.IsAllskillMan());
}

TEST(General, ScoresForDispatchAndTraining) {
    Wujiang general(GeneralText("g", {{2, "10"}, {3, "1"}, {17, "sp=4"}, {34, "R"}, {37, "剑"}}));
    // The matching profession is worth 3 points. Losing the special skill and five levels then
    // takes the other score from 3 to -2.
    EXPECT_EQ(general.GetWcd("剑"), 6);
    EXPECT_EQ(general.GetWcd("枪"), 3);
    general.skillsp = "";
    general.level = 5;
    EXPECT_EQ(general.GetWcd("枪"), -2);

    // Worked out for the level 5 set above. 127425 is 15 times 8495, and 5663 is two thirds of
    // 8495, rounded down.
    for (const auto& [name, exp] :
         {std::pair{"校尉", 8495}, {"精英校尉", 8495}, {"年迈校尉", 127425}, {"张飞", 5663}}) {
        general.name = name;
        EXPECT_EQ(general.GetPeiyangExp(), exp) << name;
    }
}

TEST(General, PreviewsItsLevelWithinTheStarCap) {
    // Two stars stop at level 20 however much experience is given. With nine stars the classic
    // table is the limit: it ends at 41, where no further cost is listed. A level far below the
    // range is brought up to 1.
    for (const auto& [level, star, exp, reached] : {std::tuple{1, 2, 179, 1},
                                                    {1, 2, 420, 3},
                                                    {1, 2, 9'000'000, 20},
                                                    {39, 9, 2'000'000'000, 41},
                                                    {-2'000'000'000, 2, 0, 1}}) {
        Wujiang general;
        general.level = level;
        general.star = star;
        EXPECT_EQ(general.WillLvupNum(exp, ExpTable::Classic), reached) << level << " + " << exp;
    }
}

TEST(General, FallsBackToAStockFigure) {
    // A known icon goes before the name. An unknown one, "无名", still hides the name, so 张飞 gets
    // the figure of his profession instead of his own.
    for (const auto& [name, icon, pro, sprite] : {std::tuple{"张飞", "", "枪", "张飞"},
                                                  {"李四", "", "枪", "枪将"},
                                                  {"李四", "", "策", "策士"},
                                                  {"李四", "主角弓", "弓", "主角弓"},
                                                  {"张飞", "无名", "骑", "骑将"},
                                                  {"上古勇者", "", "剑", "吕布"}}) {
        Wujiang general = Wujiang::Figure(name);
        general.icon = icon;
        general.pro = pro;
        EXPECT_EQ(general.GetWJIcon(), std::string(sprite) + "icon");
    }
    // The full figure for 骑 is 戟将, unlike the icon, which is 骑将.
    EXPECT_EQ(Wujiang::Getquanshen("李四", "骑"), "戟将");
    EXPECT_EQ(Wujiang::Getquanshen("黄巾兵", "骑"), "黄巾兵");
    // The flag asks for the profession's icon even where the name has a figure of its own.
    EXPECT_EQ(Wujiang::GetWJIcons("黄巾兵", "骑", true), "骑将icon");
    EXPECT_EQ(Wujiang::GetWJIcons("黄巾兵", "骑", false), "黄巾兵icon");
}

TEST_F(Store, CompletesSkillsFromTheCatalogue) {
    // An entry is an id and four skills, the third empty here. The general's text brings only
    // levels in fields 14 to 17, and field 36 names the entry, so "斩=0=a=b" with level 2 becomes
    // "斩=2=a=b". Loading an empty text keeps the catalogue.
    state.LoadSkillCatalogue("45,斩=0=a=b,守=0=c,,仁=0=d");
    state.LoadSkillCatalogue("");
    const FieldTexts levels{{14, "2"}, {15, "1"}, {16, "1"}, {17, "3"}, {36, "45"}};
    state.WujiangAdds(GeneralText("hero", levels));
    const auto hero = state.Protagonist();
    EXPECT_THAT((std::array{hero->skill1, hero->skill2, hero->skill3, hero->skillsp}),
                ElementsAre("斩=2=a=b", "守=1=c", "", "仁=3=d"));

    FieldTexts withoutFaction = levels;
    // With field 38 empty the skills are not completed, and the bare level remains.
    withoutFaction[38] = "";
    EXPECT_EQ(state.ReadWujiang(GeneralText("g", withoutFaction))->skillsp, "3");

    state.UpdateWujiangSkillInfo("46,x,x,x,x");
    // Each update replaces the one before, so 46 is gone. Applying 45 to the hero changes the
    // skills but keeps their levels; the third, empty until now, starts at level 1.
    state.UpdateWujiangSkillInfo("45,刺=0=e=f,守=0=c,破=0=g,仁=0=d");
    ASSERT_EQ(state.wujiangskillinfo.size(), 1u);
    state.GetWujiangskillInfoByWujiangid(45)->GetZjWujiangByWujiang(*hero);
    EXPECT_EQ(hero->skill1, "刺=2=e=f");
    EXPECT_EQ(hero->skill3, "破=1=g");
}

TEST_F(Store, UsesTheLongerExperienceTableOnceWarChessIsHeld) {
    // The classic table has its last cost at level 40 and gives 0 beyond it, as it does for level
    // 0. Holding 战棋 moves the last cost to level 60.
    EXPECT_THAT((std::array{state.GetExpByLevel(0, ""), state.GetExpByLevel(1, "精英校尉"), state.GetExpByLevel(40, ""),
                            state.GetExpByLevel(41, "")}),
                ElementsAre(0, 90, 99999999, 0));
    state.GetMyWujiangs({.dj = ItemText("战棋", 1)});
    EXPECT_THAT((std::array{state.GetExpByLevel(20, ""), state.GetExpByLevel(60, ""), state.GetExpByLevel(61, "")}),
                ElementsAre(13950, 99999999, 0));
}

TEST_F(Store, GradesStatsWithoutWhatTrainingAdded) {
    state.GetMyWujiangs({.dj = ItemText("剑职守备", 10) + "|" + ItemText("剑职统帅", -100)});
    struct Case {
        const char *stat, *skillsp, *awakening;
        int value, level;
        const char* grade;
    };
    // Several rows sit one point apart on either side of a grade. What training added is taken off
    // before grading: 2400 strength is an A on its own but a C with "s=4". Adding the awakening
    // lifts the lowest S from 2401 to 3602.
    for (const Case& c : std::initializer_list<Case>{{"spd", "", "", 104, 1, "B"},
                                                     {"spd", "", "", 105, 1, "A"},
                                                     {"crt", "", "", 2, 1, "D"},
                                                     {"hit", "", "", 0, 1, "S"},
                                                     {"str", "", "", 2401, 70, "S"},
                                                     {"str", "", "", 2400, 70, "A"},
                                                     {"str", "s=4", "", 2400, 70, "C"},
                                                     {"str", "s=4", "", 2300, 69, "B"},
                                                     {"str", "s=4", "a=10=b=10=c=10=d=10", 3602, 70, "S"},
                                                     {"str", "s=4", "a=10=b=10=c=10=d=10", 3601, 70, "A"},
                                                     {"def", "s=4", "", 529, 70, "A"},
                                                     {"hp", "s=-15", "", 20000, 70, "D"}}) {
        Wujiang general;
        general.pro = "剑";
        general.skillsp = c.skillsp;
        general.juexinginfo = c.awakening;
        EXPECT_EQ(state.GetSLevel(general, c.stat, c.value, c.level, 0), c.grade) << c.stat << " " << c.value;
    }
}

TEST_F(Store, PicksTheFourBestForADispatch) {
    const auto add = [&](const char* id, int level, const char* faction = "蜀") {
        state.WujiangAdds(GeneralText(id, {{2, std::to_string(level)}, {3, "2"}, {37, "剑"}, {38, faction}}));
    };
    add("a", 3), add("b", 30), add("none", 90, ""), add("c", 3);
    // "none" has the highest level but no faction, so it is passed over. "a" and "c" tie and keep
    // the order in which they came.
    EXPECT_THAT(Ids(state.GetMax4Weipai("剑")), ElementsAre("b", "a", "c"));
    add("d", 21), add("tie", 3), add("e", 12);
    // Now "a", "c" and "tie" share level 3 with one place left, and it goes to "c". The choice
    // among equals is thus fixed by the selection and not by who came first.
    EXPECT_THAT(Ids(state.GetMax4Weipai("剑")), ElementsAre("b", "d", "e", "c"));
}

TEST(Specialities, RiseByTheirOwnScales) {
    // Up to level 5 the tactic rises by about 1 a level and the mastery by 2, then by 2 and 3 up
    // to level 9, with a larger last step to 20 and 30. Level 11 is off both scales and gives 0,
    // while 剑职进攻 simply returns the level. A speciality of another profession gives 0.
    for (const auto& [level, tactic, mastery] :
         {std::tuple{0, 0, 0}, {1, 5, 5}, {5, 9, 13}, {6, 11, 16}, {9, 17, 25}, {10, 20, 30}, {11, 0, 0}}) {
        EXPECT_EQ(GetZhuanjingNumByProNameAndLv("剑", "正面交锋", level), tactic);
        EXPECT_EQ(GetZhuanjingNumByProNameAndLv("剑", "剑职领袖", level), mastery);
        EXPECT_EQ(GetZhuanjingNumByProNameAndLv("剑", "剑职进攻", level), level);
        EXPECT_EQ(GetZhuanjingNumByProNameAndLv("剑", "枪职进攻", level), 0);
    }
}

}  // namespace
}  // namespace kw::core
