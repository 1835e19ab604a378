/*
 * Plays up to 300 random battles from fixed seeds and checks rules that must hold whatever the
 * skills do. AnyUnit builds the units from the word lists, ExpectSound checks them after each
 * choice, and ExpectReadsBack checks the records once the battle is over. One seeded generator
 * supplies the units, the choices and the battle's own draws, so a failing seed replays exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "simulation/sample_battle.h"

namespace kw::simulation {
namespace {

constexpr const char* kSouls =
    "伏羲 玄武 青龙 雏凤 麒麟 盘古 白虎 应龙 贪狼 破军 祝融 共工 蚩尤 神农 七杀 幼麟 女娲 伏龙 冢虎";
constexpr const char* kPassiveNames =
    "救主 识破 临危不乱 威震淮汝 救援 智迟 浑身是胆 铁军 愈战愈勇 奸雄 真龙护体 临机应变 江东之虎 再起";
// The literals run together into one string, so the blank at the end of a line is what parts its
// last word from the next.
constexpr const char* kPassiveVariants =
    "shanmou haoqi fubing kuangnu yuxi yongguan shensu zaiqi tiandu jianshang bugan chongzhi jiang huangtian yingzi "
    "zhengfu wuqin xuanyun zhidi weizhenhuairu zuiwo tuitiao dedef jiacai derest qusan xihuo jiangji zhenlong "
    "zhenlong2 "
    "zhenlong3";

struct Family {
    const char* type;
    const char* variants;
    const char* names = "计";
};

// The two damage families must stay in front, because a first skill is drawn from the leading two
// entries alone.
constexpr Family kFamilies[] = {
    {"dantidmg",
     "3duan 2duan 2duan50 2duann50 2duann50over huaji 1duan hunluan1 1duandestr20 1duandestr205 1duandestr40 "
     "1duanlatiao 1duanxuanyun 1duanmoulue150 1duanxy",
     "怒!斩杀 怒!致命一击 致命一击 奇袭 枪出如龙 纵横天下 破敌 双戟 倚天 赤壁之谋 反间 吞狼 破甲 急袭 毒计 荡寇 降伏 "
     "反董立汉 联击"},
    {"aoedmg", "3duan 3duanxy2 3duanxy2! 1duan 1duanda 1duandax",
     "怒!血战 血战 恶来 古之恶来 火计 千金散尽 诈降 真!诈降 驱虎 小霸王 称帝 威震 威震合肥 乘胜追击 退敌"},
    {"fuhuo", "danti taiping aoe", "遗计 还魂"},
    {"huifu", "danti lvbu aoekujian aoe", "整军 援军 人中吕布"},
    {"buff", "strup strup2 mielv hujia guixin jinnang zhenfen"},
    {"dehp", "shiruo"},
    {"latiao", "normal"},
    {"actionnow", "str strover"},
    {"chaofeng", "aoe huchi"},
    {"shuimian", "aoe"},
    {"dun", "aoe"},
};

std::string AnyOf(platform::Random& random, const char* words) {
    const Fields choices(words, ' ');
    // Range leaves out its upper limit, so the index stays below Count().
    return choices.Text(random.Range(0, choices.Count()));
}

// Draws from the first entries of the table, as many as families says, and the + 1 makes mostCost
// a possible cost. Each draw is a statement of its own, which fixes their order; moving one
// changes the battles that the seeds give.
ZhandouSkill AnySkill(platform::Random& random, int families, int mostCost) {
    const Family& family = kFamilies[random.Range(0, families)];
    ZhandouSkill skill;
    skill.skillname = AnyOf(random, family.names);
    skill.type = family.type;
    skill.smalltype = AnyOf(random, family.variants);
    skill.needcp = random.Range(0, mostCost + 1);
    skill.dmg = random.Range(10, 130);
    return skill;
}

// Positions 1 to 5 and 11 join team 1, while 6 to 10 and 12 join team 10.
core::ZhandouWujiang AnyUnit(platform::Random& random, int position) {
    core::ZhandouWujiang unit =
        StockUnit(position <= 5 || position == 11 ? 1 : 10, position, "", AnyOf(random, kSouls));
    unit.str = random.Range(1000, 5000);
    unit.def = random.Range(0, 400);
    unit.resist = random.Range(-20, 80);
    // A damage skill at cost 0 leaves the unit an attack to fall back on when its third skill
    // cannot be paid.
    unit.skill1 = AnySkill(random, 2, 0);
    unit.skill2.type = "beidong";
    unit.skill2.skillname = AnyOf(random, kPassiveNames);
    unit.skill2.smalltype = AnyOf(random, kPassiveVariants);
    unit.skill3 = AnySkill(random, std::size(kFamilies), 3);
    return unit;
}

// A unit holds at most 3 points of its own, and the pool of team 1 holds at most 8.
void ExpectSound(const Zhandou& battle) {
    for (const Unit* unit : battle.wujiangs) {
        EXPECT_TRUE(unit->hpnow >= 0 && unit->hpnow <= unit->hpmaxnow) << unit->ToString();
        EXPECT_TRUE(unit->cp >= 0 && unit->cp <= 3) << unit->ToString();
    }
    EXPECT_TRUE(battle.team1cp >= 0 && battle.team1cp <= 8);
}

void ExpectReadsBack(const core::ZhandouAction& action) {
    EXPECT_EQ(core::ZhandouAction(action.ToStr()).ToStr(), action.ToStr());
    const std::size_t bars = core::ReadBars(action.at).size();
    // The status of an end record is the outcome, such as "vic", and not a list of units to set
    // against the bars.
    if (action.type == "end") return;
    EXPECT_EQ(core::ActionStatus(action.status).units.size(), bars);
}

TEST(SeededBattles, StaySoundOverEverySkillSoulAndPassive) {
    constexpr int kBattles = 300;
    // The rules allow a stalemate: a last unit that is linked to nobody takes no damage.
    constexpr int kMostChoices = 300;
    std::set<std::string> types;
    int ended = 0;
    // Stops after the first seed that fails, and the trace below names that seed.
    for (int seed = 0; seed < kBattles && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        platform::SeededRandom random(seed);
        std::vector<core::ZhandouWujiang> units;
        for (int position = 1; position <= 12; ++position) units.push_back(AnyUnit(random, position));
        RecordingHost host;
        Zhandou battle(StartText(units), random, host);
        for (int choice = 0; choice < kMostChoices && battle.DueUnit(); ++choice) {
            const Unit& due = *battle.DueUnit();
            battle.SendExcute(random.Range(0, 2) ? UsualChoice(due) : fmt::format("{}+普攻+6", due.poscode));
            ExpectSound(battle);
        }
        ended += battle.GetState() == Zhandou::State::Ended;
        for (const core::ZhandouAction& action : host.played) {
            ExpectReadsBack(action);
            types.insert(action.type);
        }
    }
    // At least 271 of the 300 battles must end; the others may use up their choices in a
    // stalemate.
    EXPECT_GT(ended, kBattles * 9 / 10);
    // The types are gathered over the whole run, so a new type of record needs both a battle that
    // writes it and a new number here.
    EXPECT_EQ(types.size(), 27u) << "some type of record was never written: " << testing::PrintToString(types);
}

}  // namespace
}  // namespace kw::simulation
