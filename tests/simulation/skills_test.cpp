/*
 * Tests single skills, passives, buffs and choices of target on a small battlefield, without the
 * engine's turn loop. A Skirmish sets up two units a side; a test arranges them, scripts the
 * draws, runs one action and compares the records, mostly through Story. The script must be used
 * up exactly, so a list of draws also pins how many rolls an action makes and in what order. Check
 * runs whole tables of such cases, each on a fresh Skirmish.
 */
#include <gmock/gmock.h>

#include <climits>

#include "base/text.h"
#include "simulation/battlefield.h"
#include "simulation/buffs.h"
#include "simulation/follow_ups.h"
#include "simulation/scripted_random.h"
#include "simulation/skill_use.h"
#include "simulation/stock_unit.h"
#include "simulation/targeting.h"
#include "simulation/turn.h"

namespace kw::simulation {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Draws that win and lose every roll. The first draw of a plain hit is its critical roll.
constexpr int kYes = 0;
constexpr int kNo = 99;

/// Two against two, with 1,000 attack, no defence, 10,000 troops, and neither souls nor passives.
struct Skirmish {
    // The soul and the passive are both 无, so nothing chimes in unless a test arranges it. Callers
    // hold on to the returned reference while further units join, so the field must keep its units
    // in place.
    Unit& Join(int teamcode, int poscode) {
        return field.Add(StockUnit(teamcode, poscode, "", "无", "", "无+beidong++0+0++0"));
    }

    // The script is replaced here, right before the skill runs. The arranging steps of a case come
    // earlier, with an empty script, and so must not draw.
    void Use(std::string_view skill, Unit* target, std::deque<int> draws) {
        random.draws = std::move(draws);
        SkillUse(hero, ZhandouSkill(skill), target, false, true);
    }

    /// "type position effects" of each record.
    std::string Story() const {
        std::vector<std::string> lines;
        for (const auto& action : field.actionlists) {
            // Trim removes the blank that a record without effects leaves behind, as in "dunaoe
            // 1".
            lines.emplace_back(Trim(fmt::format("{} {} {}", action.type, action.aposcode, action.bposanddmgandres)));
        }
        // The namespace is needed because the member Join hides the function of the same name.
        return kw::Join(lines, "; ");
    }

    // The field is built on random and the units live in the field, so these members must stay in
    // this order.
    ScriptedRandom random;
    Battlefield field{random};
    Unit& hero = Join(1, 1);
    Unit& ally = Join(1, 2);
    Unit& foe = Join(10, 6);
    Unit& henchman = Join(10, 7);
};

ZhandouSkill Passive(std::string_view name, std::string_view smalltype, int dmg = 0) {
    return ZhandouSkill(fmt::format("{}+beidong+{}+0+{}++0", name, smalltype, dmg));
}

void Kill(Unit& unit) {
    unit.hpnow = 0;
    unit.Dead();
}

// Costs nothing and strikes once at 100 percent, so 1000 attack takes 1000 troops from a unit
// without defence.
constexpr const char* kBlow = "斩+dantidmg+1duan+0+100++0";

// A null arrange leaves the Skirmish as it is. In a story "+6+1000++" means 1000 damage to
// position 6, a leading d marks a unit that falls, and ",c" marks a critical blow. Records are
// parted by "; " and the units within a damage record by "|".
struct Case {
    const char* skill;
    void (*arrange)(Skirmish&);
    std::deque<int> draws;
    const char* story;
};

// The target is given as a function because each case builds its own Skirmish, whose units do not
// exist yet when the table is written.
void Check(
    std::initializer_list<Case> cases, Unit& (*target)(Skirmish&) = [](Skirmish& s) -> Unit& { return s.foe; }) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        Skirmish s;
        if (c.arrange) c.arrange(s);
        s.Use(c.skill, &target(s), c.draws);
        EXPECT_EQ(s.Story(), c.story);
    }
}

TEST(SimulatedRecords, CarryBarsPointsAndBuffs) {
    ScriptedRandom random;
    Battlefield field(random);
    Unit& own = field.Add(StockUnit(1, 1));
    Unit& enemy = field.Add(StockUnit(10, 6));
    own.cp = 1;
    own.atbar = 300000;
    enemy.atbar = 1000000;
    enemy.buffs.emplace_back("xuanyun+1+1+xuanyun");
    field.team1cp = 2;
    field.Record("buff", own, "名", "效");
    // In "2_1_1" the first number is the pool of team 1, the second the unit's own points and the
    // third its position. The enemy's entry is its position followed by its buffs, and the buff is
    // written with two fields more than it was given.
    EXPECT_EQ(field.actionlists.at(0).ToStr(), "名#buff#1#效#1+300000|6+1000000#2_1_1|_6|xuanyun+1+1+xuanyun+0+#0");
    EXPECT_THAT(enemy.ToString(), HasSubstr(R"("atbar":1000000)"));
}

TEST(SingleTargetSkills, WorkOutEachHit) {
    // Soul 玄武 lowers the 120 of the first case by 30 percent to 84. For 应龙, 8 percent of 1000 is
    // 80, a critical makes it 120, and the 40 troops left of 160 go as the extra "-40". With 江东之虎
    // a blow of 1000 on 300 troops passes the spare 700 on to position 7. An unknown variant takes
    // no draw and writes no record.
    Check({
        {kBlow, [](Skirmish& s) { s.foe.def = 2200; }, {kNo}, "ddmg1duan 1 +6+120++"},
        {kBlow, [](Skirmish& s) { s.foe.def = 2200, s.foe.jianghun = "玄武"; }, {kNo}, "ddmg1duan 1 +6+84++玄武"},
        {"斩+dantidmg+1duan+0+8++0",
         [](Skirmish& s) { s.hero.jianghun = "应龙", s.foe.hpnow = 160, s.foe.hpmaxnow = 400; },
         {49, 39},
         "ddmg1duan 1 d+6+120,c-40++"},
        {kBlow,
         [](Skirmish& s) { s.hero.jianghun = "麒麟", s.foe.def = 200; },
         {49, 50},
         "ddmg1duan 1 +6+731++|+1+++麒麟"},
        {kBlow, [](Skirmish& s) { s.hero.jianghun = "贪狼"; }, {kNo}, "ddmg1duan 1 +6+1000++|+1++200+贪狼"},
        {kBlow,
         [](Skirmish& s) { s.foe.skill2 = Passive("狂怒", "kuangnu", 10), AdNuqi(s.foe, 4, 0); },
         {kNo, kNo},
         "ddmg1duan 1 +6+700++"},
        {kBlow, [](Skirmish& s) { AdBawang(s.foe, 1); }, {kYes}, "ddmg1duan 1 +6+0++"},
        {"斩+dantidmg+2duan+0+50++0",
         [](Skirmish& s) {
             // The shields hold 600 together against two blows of 500. The first blow is swallowed
             // whole, and the 100 left over let 400 of the second through.
             s.foe.buffs = {Buff("dun+300+2+dun"), Buff("dun1+300+1+dun")};
         },
         {kNo, kNo},
         "ddmg2duan0 1 +6+0++; ddmg2duan01 1 +6+400++"},
        {"斩+dantidmg+2duan50+0+1++0",
         nullptr,
         {49, 50, kNo, kNo, kNo, kNo},
         "ddmg2duan0 1 +6+10++; ddmg2duan01 1 +6+10++; ddmg2duan012 1 +6+10++; ddmg2duan01 1 +6+10++"},
        {"斩+dantidmg+3duan+0+100++0",
         [](Skirmish& s) { s.foe.jianghun = "伏羲", s.hero.hpnow = 900; },
         {kNo, 29},
         "ddmg3duan0 1 +6+1000++伏羲|d+1+1000++"},
        // Struck down by its last blow, the actor still rises at the end of it.
        {kBlow,
         [](Skirmish& s) { s.foe.jianghun = "伏羲", s.hero.hpnow = 900, AdBugan(s.hero, 4, 0); },
         {kNo, 29, kNo},
         "ddmg1duan 1 +6+1000++伏羲|d+1+1000++; fuhuodanti 1 1+2000"},
        {kBlow,
         [](Skirmish& s) { s.Join(10, 8), AdTongxin(s.foe, 1); },
         {kNo},
         "ddmg1duan 1 +6+500++; admg1duan 1 +7+500++|+8+500++"},
        {kBlow,
         [](Skirmish& s) { s.hero.skill2 = Passive("江东之虎", ""), s.foe.hpnow = 300; },
         {kNo},
         "ddmg1duan 1 d+6+1000++; admg1duan 1 +7+700++"},
        {kBlow,
         [](Skirmish& s) { s.hero.skill2 = Passive("征服", "zhengfu"), s.ally.hpnow = 1; },
         {kNo, kYes},
         "huifudanti 1 2+900; ddmg1duan 1 +6+1000++"},
        {kBlow,
         [](Skirmish& s) { s.foe.skill2 = Passive("智迟", ""); },
         {kNo, kNo, 29, 0},
         "ddmg1duan 1 +6+1000++; huifuaoe 6 6+300.7+300"},
        {"斩+dantidmg+unknown+0+100++0", nullptr, {}, ""},
    });
}

TEST(AreaSkills, ChooseTheirVictims) {
    // The first case needs seven draws: two foes in each of three rounds, then one closing blow of
    // 800 on the target. The 1duanda case sits on an edge at 6000 of 10000 troops: the foe with
    // 5999 takes 500, and the henchman with 6000 takes 1500.
    Check({
        {"血战+aoedmg+3duan+0+30++0", nullptr, std::deque(7, kNo),
         "admg3duan0 1 +6+300++|+7+300++; admg3duan01 1 +6+300++|+7+300++; admg3duan012 1 +6+300++|+7+300++; "
         "admg3duan012 1 +6+800++"},
        {"斩+aoedmg+1duanda+0+100++0",
         [](Skirmish& s) { s.foe.hpnow = 5999, s.henchman.hpnow = 6000; },
         {kNo, kNo},
         "admg1duan 1 +6+500++|+7+1500++"},
        {"斩+aoedmg+1duan+0+100++0",
         [](Skirmish& s) { s.hero.jianghun = "白虎", s.foe.hpnow = 2999; },
         {kNo, kNo},
         "admg1duan 1 +6+1500++|+1+++白虎|+7+1500++|+1+++白虎"},
        {"斩+aoedmg+1duan+0+100++0",
         [](Skirmish& s) { s.foe.skill2 = Passive("奸雄", "", 30); },
         {kNo, 1, kNo},
         "bebuff 6; admg1duan 1 +6+1000++|+7+1000++"},
        // The first blow struck back fells the actor, and a fallen actor is not struck back again.
        {"斩+aoedmg+1duan+0+100++0",
         [](Skirmish& s) { s.foe.jianghun = s.henchman.jianghun = "伏羲", s.hero.hpnow = 900; },
         {kNo, 29, kNo},
         "admg1duan 1 +6+1000++伏羲|d+1+1000++|+7+1000++"},
        // The linked henchman falls to its own blow; its share of the foe's comes too late to strike it again.
        {"斩+aoedmg+1duan+0+100++0",
         [](Skirmish& s) { AdTongxin(s.foe, 1), AdBugan(s.henchman, 4, 0), s.henchman.hpnow = 1000; },
         {kNo, kNo, kNo},
         "admg1duan 1 +6+1000++|d+7+1000++; admg1duan 1; admg1duan 1 +6+1000++; fuhuodanti 7 7+2000"},
        // The only foe waits to rise again, so the battle goes on with nobody to draw.
        {"恶来+aoedmg+3duan+0+100++0",
         [](Skirmish& s) { Kill(s.henchman), AdBugan(s.foe, 4, 0), s.foe.hpnow = 1; },
         {0, kNo, kNo},
         "admg3duan0 1 d+6+1000++; admg3duan01 1; admg3duan012 1; admg3duan012 1; admg3duan012 1; fuhuodanti 6 6+2000"},
    });
}

TEST(SupportSkills, HealReviveAndPay) {
    // The skills are aimed at the ally here, through the function at the end. For 谏 each side
    // member gains 20 percent of 10000, after the actor has paid 20 percent of its 3500, which is
    // 700. For 遗计 the actor pays 9999 and keeps one troop, and the fallen ally returns with 3000.
    // Reviving an ally who still stands takes no draw and writes nothing.
    Check(
        {
            {"治+huifu+danti+0+1++0", [](Skirmish& s) { s.hero.jianghun = "神农"; }, {kYes}, "huifudanti 1 2+180"},
            {"治+huifu+danti+0+10++0",
             [](Skirmish& s) { s.hero.skill2 = Passive("五禽", "wuqin"); },
             {kYes},
             "huifuaoe 1 2+1500.1+450"},
            {"治+huifu+aoe+0+10++0",
             [](Skirmish& s) { s.ally.buffs.emplace_back("derest+50+3+derest"); },
             {kNo},
             "huifuaoe 1 1+500.2+500"},
            {"谏+huifu+aoekujian+0+20++0",
             [](Skirmish& s) { s.hero.hpnow = 3500; },
             {kNo},
             "dehp 1 1+700; huifuaoe 1 1+2000.2+2000"},
            {"遗计+fuhuo+aoe+0+30++0",
             [](Skirmish& s) { Kill(s.ally); },
             {kNo, kNo},
             "dehp 1 1+9999; fuhuoaoe 1 2+3000"},
            {"活+fuhuo+danti+0+30++0", nullptr, {}, ""},
        },
        [](Skirmish& s) -> Unit& { return s.ally; });
}

TEST(FollowUps, ComeInTheirOrder) {
    // The ally with 临机应变 strikes before the ordered blow, while in the other cases the follow-ups
    // come after the actor's own record. A unit that steps in through AdJiuzhu moves ahead of the
    // struck unit's own answer. The chaofeng buff turns the answer of position 6 to position 2
    // instead of the actor. Passives with a number strike at that percentage: 40 gives 400 and 20
    // gives 200.
    Check({
        {"猛击+dantidmg+1duan+0+100++0",
         [](Skirmish& s) { s.ally.skill2 = Passive("临机应变", ""); },
         {29, kYes, kNo},
         "atbefore 2; ddmg1duan 2 +6+1500,c++; atafter 2; ddmg1duan 1 +6+1000++"},
        {kBlow,
         [](Skirmish& s) { s.foe.jianghun = "青龙", AdJiuzhu(s.henchman); },
         {kNo, 34, kYes, kNo},
         "ddmg1duan 1 +6+1000++青龙; atbefore 7; ddmg1duan 7 +1+1500,c++; atafter 7; "
         "atbefore 6; ddmg1duan 6 +1+1000++; atafter 6"},
        {kBlow,
         [](Skirmish& s) { s.foe.skill2 = Passive("浑身是胆", ""), s.foe.buffs.emplace_back("chaofeng+2+1+a"); },
         {kNo, 29, kNo},
         "ddmg1duan 1 +6+1000++; buff 6; atbefore 6; ddmg1duan 6 +2+1000++; atafter 6"},
        {kBlow,
         [](Skirmish& s) { s.foe.hpnow = 1, s.henchman.skill2 = Passive("黄天", "huangtian", 40); },
         {kNo, 39, kNo},
         "ddmg1duan 1 d+6+1000++; atbefore 7; ddmg1duan 7 +1+400++; atafter 7"},
        {kBlow,
         [](Skirmish& s) { s.foe.skill2 = Passive("真龙护体", "zhenlong", 20); },
         {kNo, 9, 0, kNo, kNo},
         "ddmg1duan 1 +6+1000++; admg1duan 6 +1+200++|+2+200++"},
        {"盾+dun+aoe+1+10++0",
         [](Skirmish& s) { s.field.team1cp = 1, Jiangji(s.foe, 6, 2, s.hero); },
         {kNo, kNo, kNo},
         "dunaoe 1; atbefore 6; ddmg1duan 6 +1+1000++; atafter 6"},
    });
}

TEST(FollowUps, ADragonGuardCanStrikeAtOnce) {
    Skirmish s;
    // With the plain passive this call must do nothing. The script is still empty, so a single
    // draw would fail the test, and a record would spoil the story below.
    BeAttackBeidongSkillXiaoguo(s.foe);
    s.foe.skill2 = Passive("护体", "zhenlong2", 20);
    // The passive strikes both opponents for 20 percent of 1000, and these draws let the stun take
    // hold on the hero but not on the ally.
    s.random.draws = {0, kNo, 9, kNo, kNo, 10};
    BeAttackBeidongSkillXiaoguo(s.foe);
    EXPECT_EQ(s.Story(), "admg1duan 6 +1+200++|+2+200++");
    EXPECT_TRUE(s.hero.IsBeXuanyun());
    EXPECT_FALSE(s.ally.IsBeXuanyun());
}

TEST(FollowUps, AChainThatChanceNeverEndsIsCutOff) {
    Skirmish s;
    for (Unit* unit : {&s.hero, &s.ally, &s.Join(1, 3), &s.Join(1, 4)}) unit->skill2 = Passive("临机应变", "");
    // Every roll now comes out as the lowest value and wins, so each attack can call in another
    // without end; a limit has to stop the chain.
    s.random.rest = kYes;
    NormalAttack(s.hero, &s.foe, false);
    // The chain must carry the battle to a decision and still stay below 2000 records.
    EXPECT_TRUE(s.field.IsVic());
    EXPECT_LT(s.field.actionlists.size(), 2000u);
}

TEST(FollowUps, AUnitThatLeavesDuringTheRevivalPassIsSkipped) {
    Skirmish s;
    Unit& summoned = s.Join(1, 11);
    summoned.hpnow = 1;
    // The summoned unit carries a mark of revival too, so the pass has a reason to come to it
    // after the foe has risen.
    AdBugan(summoned, 4, 0);
    s.foe.skill2 = Passive("再起", "zaiqi");
    AdZaiqi(s.foe, 4, 0);
    Kill(s.foe);
    // The 2 picks the third of positions 1, 2 and 11, which is the summoned unit. It falls to the
    // risen foe and leaves the field while the pass is still running, so the pass must not go on
    // to raise it.
    s.random.draws = {kNo, 2, kNo};
    RaiseTheMarked(s.hero);
    EXPECT_EQ(s.Story(), "fuhuodanti 6 6+2000; ddmg3duan0 6 d+11+800++");
    EXPECT_EQ(s.field.GetWJByPoscode(11), nullptr);
}

TEST(SkillCost, ARefusedSkillFallsBackOnce) {
    // The skill costs a point that the hero lacks, so a normal attack takes its place; the draw of
    // 1 picks the second foe, at position 7. In the second case the normal attack is not ready
    // either, and the turn passes without a record instead of falling back again.
    Check({
        {"贵+aoedmg+1duan+1+100++0", nullptr, {1, kNo}, "ddmg1duan 1 +7+1000++"},
        {"贵+aoedmg+1duan+1+100++0", [](Skirmish& s) { s.hero.skill1.needcd = 1; }, {1}, ""},
    });
}

TEST(SkillCost, ThePlayerPaysFromThePoolAndTheComputerFromItsUnit) {
    Skirmish s;
    const ZhandouSkill skill("贵+buff+strup+2+0++1");
    for (const int points : {3, 3, 3}) s.hero.CPUp(points);
    EXPECT_FALSE(s.hero.CanUseSkill(skill));
    s.hero.CPUp(1);
    EXPECT_TRUE(s.hero.CanUseSkill(skill));
    s.foe.CPUp(5);
    // CanUseSkill also takes the payment. The foe can hold 3 of its 5 points, pays 2 and keeps 1.
    // For the hero GetCp reads the shared pool, which is left at 6, while its own cp stays 0.
    EXPECT_TRUE(s.foe.CanUseSkill(skill));
    EXPECT_EQ(std::tuple(s.hero.GetCp(), s.hero.cp, s.foe.GetCp()), std::tuple(6, 0, 1));
}

TEST(SimulatedBuffs, AControlMeetsResistanceThenTheGuard) {
    Skirmish s;
    s.ally.jianghun = "七杀";
    s.foe.resist = 100;
    s.henchman.resist = -100;
    AdShipo(s.foe, 1, false);
    // A resistance of 100 halves the chance of 50 to 25, so the draw of 25 fails. The first 24
    // gets through but is stopped by the guard from AdShipo, and the next one stuns because that
    // guard is spent.
    s.random.draws = {25, 24, 24, kYes};
    EXPECT_FALSE(Xuanyun(s.hero, 50, s.foe, 2));
    EXPECT_FALSE(Xuanyun(s.hero, 50, s.foe, 2));
    EXPECT_TRUE(Xuanyun(s.hero, 50, s.foe, 2));
    EXPECT_EQ(s.foe.BuffsToString(), "xuanyun+1+2+xuanyun+0+|spd+30+1+spd+0+");
    EXPECT_FALSE(Hunluan(s.hero, 500, s.henchman));
}

TEST(SimulatedBuffs, StackTickAndBreak) {
    Skirmish s;
    for (const int turns : {2, 2, 5, 5}) AdDanqi(s.ally, 1, turns);
    // A unit keeps four stacks, so these two push out the pair with 2 turns. The tick then lowers
    // 5 to 4 and 3 to 2, which gives the order 4, 4, 2, 2 below.
    AdDanqi(s.ally, 2, 3);
    BuffDeTime(s.ally);
    EXPECT_EQ(s.ally.BuffsToString(), "danqi+75+4+str+0+|danqi+75+4+str+0+|danqi+75+2+str+0+|danqi+75+2+str+0+");

    // The link reaches the henchman as well, although only the foe is named; the henchman's buffs
    // below show it.
    AdTongxin(s.foe, 5);
    AdGuixin(s.foe, 1);
    AdStr(s.foe, 20, 1);
    s.random.draws = {kNo, 49, 50};
    // The result is the number of buffs removed: three draws are taken and one of them succeeds.
    EXPECT_EQ(Pochu(s.hero, 3, s.foe), 1);
    // This tick leaves the link at 5 turns. It is the foe's own ZhenhuiheAtBeforeBuffDetime below
    // that clears both units.
    BuffDeTime(s.henchman);
    EXPECT_EQ(s.henchman.BuffsToString(), "tongxin+5+100+res+0+");
    ZhenhuiheAtBeforeBuffDetime(s.foe);
    EXPECT_EQ(s.foe.BuffsToString() + s.henchman.BuffsToString(), "");
}

TEST(SimulatedUnits, KeepBarsAndTroopsInRange) {
    Skirmish s;
    // At this speed the bar of the revived ally would pass the range of int, so it has to be held
    // at INT_MAX.
    s.ally.spd = 7159;
    Kill(s.ally);
    s.Use("活+fuhuo+aoe+0+30++0", &s.ally, {kNo});
    // The ally's bar already stands at the highest int, so going first can only mean drawing level
    // with it; adding to it would overflow.
    s.field.AtToFirst(s.hero);
    EXPECT_EQ(std::pair(s.ally.atbar, s.hero.atbar), std::pair(INT_MAX, INT_MAX));

    s.foe.skill2 = Passive("天妒", "tiandu");
    s.Use("斩+dantidmg+1duan+0+10++0", &s.foe, {kNo});
    // The passive turns the blow into a gain, written as a damage of -200. The foe already has its
    // full 10000 troops, so the gain must not lift it above that.
    EXPECT_EQ(s.field.actionlists.back().bposanddmgandres, "+6+-200++");
    EXPECT_EQ(s.foe.hpnow, 10000);
}

TEST(Targeting, FindsTheWoundedHalf) {
    Skirmish s;
    s.ally.hpnow = 9000;
    for (const auto& [position, troops] : {std::pair{3, 3000}, {4, 6000}, {5, 1000}})
        s.Join(1, position).hpnow = troops;
    // Of five units, half is rounded down to two, and the weakest comes first: 1000 at position 5,
    // then 3000 at position 3.
    EXPECT_THAT(GetMinHpList(s.hero), ElementsAre(s.field.GetWJByPoscode(5), s.field.GetWJByPoscode(3)));
    // Both enemies have 10000 troops, and the answer is the foe rather than the unit that asks.
    EXPECT_EQ(GetHpminSelf(s.henchman), &s.foe);
}

TEST(ComputerControl, ChoosesByPointsAndSkill) {
    // A skill is chosen when its points are there and it has a use; otherwise the computer falls
    // back to 猛击. So 2 points do not buy a cost of 3, 人中吕布 waits at 4000 troops but is used at
    // 2000, and a revival is passed over while nobody has fallen.
    for (const auto& [points, troops, skill, choice] : {std::tuple{1, 4000, "治+huifu+danti+1+10++0", "治"},
                                                        {2, 4000, "斩+dantidmg+1duan+3+10++0", "猛击"},
                                                        {3, 4000, "斩+dantidmg+1duan+3+10++0", "斩"},
                                                        {3, 4000, "人中吕布+huifu+lvbu+3+10++0", "猛击"},
                                                        {3, 2000, "人中吕布+huifu+lvbu+3+10++0", "人中吕布"},
                                                        {2, 4000, "活+fuhuo+taiping+2+10++0", "猛击"},
                                                        {2, 4000, "盾+dun+aoe+2+10++0", ""}}) {
        Skirmish s;
        s.random.rest = kNo;
        s.foe.cp = points;
        s.foe.hpnow = troops;
        s.foe.skill3 = ZhandouSkill(skill);
        Ai(s.foe);
        // The first record alone tells the choice, since later ones may belong to follow-ups.
        // Having no record at all counts as an empty name.
        EXPECT_EQ(s.field.actionlists.empty() ? "" : s.field.actionlists[0].skname, choice) << skill;
    }
}

}  // namespace
}  // namespace kw::simulation
