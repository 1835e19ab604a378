/*
 * Feeds battles written as text to a client and checks what the playback puts on the screen. The
 * scenario table goes through one parameterized test, which opens the battle, copies the troops,
 * collects tips until the `end` action and then compares troops, texts and errors. Separate tests
 * cover malformed payloads, the placing and facing of units, figure sizes and bars, sounds, and
 * codes that lead out of a battle. The last test runs the simulation engine beside the client and
 * hands its new actions back as the reply to a decision. The helpers read the live playback, so a
 * battle must be open before they are called.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "base/text.h"
#include "battle/playback/zhandou_manager.h"
#include "core/records/kw_zhujiemian.h"
#include "core/state/kw_manager.h"
#include "platform/memory_device.h"
#include "simulation/sample_battle.h"
#include "support/battles.h"
#include "ui/figure_looks.h"
#include "ui/scene.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using Texts = std::vector<std::string>;

/// A unit with 1000 troops and no skills.
std::string Unit(int team, int position, std::string_view status = "normal", int troops = 1000) {
    // The position is also part of the name, so Unit(1, 3) is 将3. Troops fill three fields; a dead
    // unit has 0 in the last while the first two keep 1000, which leaves the revived 3 of the Cast
    // scenario room to rise to 400.
    return fmt::format("{}+{}+0+{}+将{}+0+1+1+{}+{}+{}+100+0+0+0+0++0+u+剑+++|||||", team, position, status, position,
                       troops, troops, status == "dead" ? 0 : troops);
}

// Team 1 stands at 1 to 3, with 3 already dead, and team 10 at 6 and 7. This must stay above
// kScenarios: globals of one source file are initialized in order, and the scenarios build their
// start text from it.
const std::string kUnits = Join(Texts{Unit(1, 1), Unit(1, 2), Unit(1, 3, "dead"), Unit(10, 6), Unit(10, 7)}, "_");

/// A battle as data: what the server sends, and what the player should have seen by its end.
struct Scenario {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there: no spaces or punctuation.
    std::string name;
    // `$` separates actions and `#` their fields. A number in the last field counts the actions
    // that follow this one: the 2 on 鼓舞 covers 甲 and 乙, whose tips do not appear, so 丙 is the next
    // one seen.
    std::string actions;
    /// The tips over the figures, in any order.
    Texts tips;
    /// "position:troops" for each figure that does not end as it began; a dead one has a cross for its troops.
    Texts troops = {};
    /// Texts on the screen at the end.
    Texts shows = {};
    // The exact number of errors the client must have recorded, so a scenario with bad input fails
    // when it reports too few as well as too many.
    int errors = 0;
    // As the last member it can be set only by an entry that also writes out the members before
    // it, which is why the expedition entry spells out 0 errors.
    std::string start = "1_pvezhanyi_" + kUnits;
};

// Figures start at 1000 unless the start text says otherwise, and those that end unchanged are
// left out of the troops. In the strike, 6 keeps 1000 - 120 = 880 and 7 falls to a blow of 1500.
// With the shields, 2 drops to 900 and the healing of 500 stops at 1000, so no troops are listed
// at all. In the simulated hits, 1 ends at 1000 - 40 + 15 = 975. An entry such as "6:" with
// nothing after the colon means that the figure has left the field.
const Scenario kScenarios[] = {
    {"Opening",
     "#gamestart#1#1+幼麟||9+无人##$#atbefore#2#女娲#2+1000000#4_0|0|0|0",
     {"幼麟", "女娲"},
     {},
     {"4", "将2"}},
    {"Strike",
     "#newzhandouattack#1#攻击动作+1+6+猛击|攻击动作+2+7+|血量变化+6+减+120|血量变化+7+暴击+1500|死亡+7|紫色提示+6+破甲"
     "|黄色提示+6+|无名+x##",
     {"猛击", "120", "1500!", "破甲"},
     {"6:880", "7:×"}},
    {"HighlightedStrikeNamesItsSkillOnTheBackdrop",
     "#newzhandouattack#1#攻击动作1+1+6+无双|血量变化+6+减+1##",
     {"1"},
     {"6:999"}},
    {"ShieldsSpareTroopsAndHealingStopsAtTheMaximum",
     "#admg1duan#1#击盾伤害+6+暴击+300|血量变化+2+减+100|血量变化+2+增+500|血量变化+1+减+很多##",
     {"300!", "100", "500"}},
    {"Cast", "#newzhandounoattack#1#施法动作+1+3+还魂|复活+3|血量变化+3+增+400##", {"还魂", "400"}, {"3:400"}},
    {"SilentCast", "#newzhandounovoice#1#施法动作+1+6+暗箭|血量变化+6+减+50##", {"50"}, {"6:950"}},
    {"SeveralHits",
     "连斩#ddmg3duan0#1#血量变化+6+减+10##$#ddmg3duan01#1#血量变化+6+减+20##$奇门#ddmg1duan#2#血量变化+7+减+30##",
     {"连斩", "10", "20", "奇门", "30"},
     {"6:970", "7:970"}},
    {"FollowersOfABlowStrikeWithIt",
     "围#ddmg1duan#1#血量变化+6+减+10###1$剿#ddmg1duan#2#血量变化+6+减+20##",
     {"围", "剿", "10", "20"},
     {"6:970"}},
    {"OtherFollowersAreDropped", "鼓舞#buff#1####2$甲#buff#2###$乙#buff#2###$丙#bebuff#2###", {"鼓舞", "丙"}},
    {"FollowersOfACodeThatStaysArePlayed", "#dead#133###1|1|1|1|1#1$甲#newskilltip#2###", {"甲"}},
    {"Revival", "#dead#2###$#dead#121###2,0$招魂#fuhuoaoe#1#2+300.3+200##", {"招魂", "300", "200"}, {"2:300", "3:200"}},
    {"QuietHealing", "同心#huifudanti#1#2+5##$智迟#huifuaoe#1###$急救#huifuaoe#1#1+6.2+7##", {"5", "急救", "6", "7"}},
    {"DrainCountsOnce",
     "灼烧#dehp#6#血量变化+6++50##$#dehp#7#血量变化+7+减+60##",
     {"灼烧", "50", "60"},
     {"6:950", "7:940"}},
    {"SimulatedHits",
     "击#ddmg1duan#1#d+6+700,c-300++|+1+40+15+伏羲##3_2_1|_6|",
     {"击", "700!", "300", "40", "15", "伏羲"},
     {"1:975", "6:×"}},
    {"Refreshes",
     "#shuaxinhp#1#1+800+700+1000##$#dead#120###2,500$#dead#121###2,400$#huifudanti#1#2+900##",
     {"900"},
     {"1:700", "2:500"}},
    {"Reinforcements", "#updateinit#1#6_7##" + Unit(10, 12, "normal", 0), {}, {"6:", "7:", "12:0"}},
    {"NewField",
     "#dead#111###$#dead#112###甲=乙$#dead#105###" + Unit(1, 5),
     {},
     {"1:", "2:", "3:", "6:", "7:", "5:1000"},
     {"自动"}},
    {"TrailingSeparatorsAreSkipped", "#atbefore#1##1+500000|#7_0|0|0|0_", {}, {}, {"7"}},
    {"PuppetsLoseTheirName", "#atafter#1###__2|taiping+1+2+def", {}, {}, {"傀儡"}},
    {"NothingStalls",
     "#round#1###$#dance#1###$nothing$#dead#127###$#buff#9###$#atbefore#1##1+x#$#dead#113###one$#dead#131###yu"
     "$击#ddmg1duan#1#血量变化+6+减+5|血量变化+x##$#newzhandouattack#1#攻击动作+1+9+|血量变化+7+减+5##",
     {"击", "5", "5"},
     {"6:995", "7:995"},
     {},
     5},
    {"ExpeditionEnemiesKeepTheirTroops",
     "#dead#100###7$#admg1duan#1#血量变化+7+减+100|血量变化+1+减+100##",
     {"100", "100"},
     {"1:900"},
     {"当前回合数:7"},
     0,
     "1_pveyuanzheng_" + kUnits},
    {"WarChessTakesNoReinforcements",
     "#dead#134###3*回合$#dead#135###名将战$#updateinit#1#7##" + Unit(10, 8),
     {},
     {"7:"},
     {"3 回合", "名将战"},
     0,
     "1_zhanqi_" + kUnits},
};

// Looks the playback up again on each call, so a later battle is followed without keeping a
// reference.
battle::ZhandouManager& Screen(Client& client) { return *client.Features().battle.playback; }

// Returns copied texts, so a map taken earlier does not change as the battle goes on. A position
// without a figure has no entry.
std::map<int, std::string> Troops(Client& client) {
    std::map<int, std::string> troops;
    for (const battle::Figure* figure : Screen(client).field.wujiangs) {
        troops[figure->zdwj.poscode] = figure->IsDead() ? "×" : std::to_string(figure->zdwj.hpnow);
    }
    return troops;
}

/// Plays until the `end` action, and gives the tips that appeared over the figures.
Texts WatchToTheEnd(Client& client, double limitSeconds = 30) {
    Texts tips;
    // Runs at every poll of WaitUntil. A tip stays on its layer for longer than one poll, so it is
    // renamed once counted; without that the same tip would be added again and again.
    const auto watch = [&] {
        for (const auto& tip : Screen(client).field.tipLayer.Children()) {
            if (tip->Name() == "seen") continue;
            tip->Rename("seen");
            // The text may sit in the tip itself or in its first child.
            tips.push_back((tip->Children().empty() ? tip : tip->Children().front())->PlainText());
        }
        // Read after the tips, so those present at the last poll are still collected.
        return Screen(client).playhead.iszhandouover;
    };
    client.WaitUntil(watch, limitSeconds);
    return tips;
}

class Playback : public testing::TestWithParam<Scenario> {};

TEST_P(Playback, Shows) {
    const Scenario& scenario = GetParam();
    auto client = Enter();
    client.ExpectErrors();
    // The scenarios carry no `end` of their own; without this one the watch would run to its time
    // limit.
    OpenBattle(client, scenario.start, scenario.actions + "$#end#1###vic");
    // Must be copied before the watch below lets the playback run, or the changes would already be
    // in it.
    auto before = Troops(client);

    EXPECT_THAT(WatchToTheEnd(client), UnorderedElementsAreArray(scenario.tips));
    auto after = Troops(client);
    Texts changed;
    for (int position = 1; position <= battle::kLastPosition; ++position) {
        // Indexing a map with a missing key gives an empty text. A figure that left therefore
        // differs as "6:", one that joined shows its troops, and a position empty both times is
        // equal.
        if (before[position] != after[position]) changed.push_back(fmt::format("{}:{}", position, after[position]));
    }
    EXPECT_THAT(changed, UnorderedElementsAreArray(scenario.troops));
    for (const std::string& text : scenario.shows) EXPECT_TRUE(client.Shows(text)) << text;
    EXPECT_EQ(std::ssize(client.Errors()), scenario.errors);
    // Playing back a finished list of actions must not ask the server for anything.
    EXPECT_THAT(client.Sent(), testing::IsEmpty());
    client.WaitUntil([&] { return !client.IsShown("zhandou"); }, 1);
}

INSTANTIATE_TEST_SUITE_P(Battle, Playback, testing::ValuesIn(kScenarios),
                         [](const auto& row) { return row.param.name; });

// Gives 30 kinds of action eight malformed payloads and asks only that the battle still reaches
// its end. One client plays all eight battles, so whatever a bad payload leaves behind also meets
// the next one.
TEST(BattleActions, NoPayloadStallsOrCrashes) {
    Texts heads = Split(
        "gamestart atbefore atafter newzhandouattack newzhandounoattack ddmg1duan ddmg2duan01 fuhuoaoe "
        "huifudanti actionnow dehp shuaxinhp shuaxinbosshp shuaxinskill updateinit",
        ' ');
    // The names lack the number field that the `dead` codes below bring along, so it is added
    // before those join the list.
    for (std::string& head : heads) head += "#6";
    for (const int code : {100, 101, 102, 105, 113, 114, 117, 118, 120, 121, 122, 131, 132, 133, 135}) {
        heads.push_back(fmt::format("dead#{}", code));
    }
    auto client = Enter();
    client.ExpectErrors();
    // -2147483648 is the smallest 32-bit integer: it has no positive counterpart, so code that
    // negates it or takes its absolute value would overflow.
    for (const char* payload : {"", "6", "6+6|+_=,", "6,-2147483648", "6+0+-1+0", "血量变化+6+减+-2147483648",
                                "攻击动作1+6+6", "6_6_6|a+1+1+"}) {
        std::string actions;
        // The payload fills all three content fields, whichever one the action reads. The -3
        // stands where the number of followers goes, so a negative count is tried as well.
        for (const std::string& head : heads) actions += fmt::format("技#{0}#{1}#{1}#{1}#-3$", head, payload);
        OpenBattle(client, "${battle_start_pveboss}", actions + "#end#1###");
        // The main screen comes back only if the final `end` was reached, so a stalled action
        // shows up here as a timeout.
        client.WaitUntilShown("kwgame");
    }
}

TEST(BattleField, TurnsRoundForTheSecondPlayer) {
    const std::string text = "2_pvpjjc_" + Join(Texts{Unit(2, 7), Unit(1, 3), Unit(1, 11)}, "_");
    std::vector<std::pair<int, bool>> places;
    for (const auto& posting : battle::Match(text).OpeningUnits(text))
        places.emplace_back(posting.place, posting.viewersSide);
    // The team 2 unit sent at 7 belongs to the viewer and is expected at place 1. Of the two team
    // 1 units only one gets a posting, at 7.
    EXPECT_THAT(places, ElementsAre(std::pair{1, true}, std::pair{7, false}));
}

TEST(BattleField, FacesTheOtherSide) {
    struct Case {
        std::string start;
        std::vector<bool> facesRight;
    };
    // The answers follow the order of the units in the text. In the `pvpjd` row the unit at 6
    // faces right and the one at 1 does not, so the team decides and not the position.
    const Case cases[] = {
        // Against the computer every unit below team 10 is on the left's side, wherever it stands.
        {"1_pvezhanyi_" + Join(Texts{Unit(1, 1), Unit(3, 12), Unit(10, 6), Unit(10, 11)}, "_"),
         {true, true, false, false}},
        {"1_pvpjd_" + Join(Texts{Unit(1, 6), Unit(2, 11), Unit(3, 1)}, "_"), {true, false, false}},
        {"2_pvp_" + Join(Texts{Unit(1, 1), Unit(2, 6)}, "_"), {false, true}},
        {"2_pvpjjc_" + Join(Texts{Unit(1, 1), Unit(2, 6)}, "_"), {false, true}},
    };
    for (const auto& [start, facesRight] : cases) {
        std::vector<bool> faces;
        for (const auto& posting : battle::Match(start).OpeningUnits(start)) faces.push_back(posting.facesRight);
        EXPECT_EQ(faces, facesRight) << start;
    }
}

/// The first part of that name, at any depth; the node itself when there is none.
ui::Node& Part(ui::Node& node, std::string_view name) {
    for (const auto& child : node.Children()) {
        ui::Node& found = child->Name() == name ? *child : Part(*child, name);
        // The recursion gives back the child itself when it finds nothing, so only the name tells
        // a hit from a miss. A misspelled name therefore makes the caller measure the whole figure
        // instead of failing.
        if (found.Name() == name) return found;
    }
    return node;
}

TEST(BattleField, AncientBossesHaveTheirOwnSizeAndCavalryRidesHighByName) {
    auto client = Enter();
    OpenBattle(
        client,
        "1_pvezhanyi_" + Join(Texts{Named(1, 1, "太史慈", "弓"), Named(1, 2, "关羽", "骑"), Named(1, 3, "刘备", "剑"),
                                    Named(10, 6, "玄武", "剑"), Named(10, 7, "蚩尤", "剑"), Named(10, 8, "青龙", "")},
                              "_"),
        "");
    client.Wait(0.1);
    const auto figure = [&](int position) -> battle::Figure& { return Screen(client).field.FigureAt(position); };
    // The other pictures are measured against this plain figure, so the scales below are ratios
    // and not sizes on the screen.
    const float ordinary = Part(figure(3), "wjimage").Bounds().height;
    for (const auto& [position, scale] : {std::pair{6, 0.7f}, {7, 1.5f}, {8, 0.9f}, {1, 1.2f}, {2, 1.0f}}) {
        EXPECT_NEAR(Part(figure(position), "wjimage").Bounds().height / ordinary, scale, 0.01f) << position;
    }
    // The box does not follow the picture's scale: 6 and 8 are drawn at 0.7 and 0.9 of the
    // ordinary height, yet both have a box of 160 against the ordinary 84.
    for (const auto& [position, box] : {std::pair{6, ui::Extent{160, 160}}, {8, {160, 160}}, {3, {84, 84}}}) {
        EXPECT_EQ(figure(position).Bounds().Size(), box) << position;
    }
    // y grows downwards, so the feet minus the bottom of the bar is the height of the bar above
    // the ground.
    const auto barHeight = [&](int position) {
        return figure(position).feet.y - Part(figure(position), "hpSlider").Bounds().Bottom();
    };
    // 太史慈 is an archer here and still has the higher bar, while 关羽 keeps the ordinary one although
    // his profession is cavalry: the name outweighs the profession.
    EXPECT_GT(barHeight(1), barHeight(3) + 5);
    EXPECT_FLOAT_EQ(barHeight(2), barHeight(3));
}

TEST(BattleField, TheCavalryFiguresRideLargerWithTheirBarsClearAboveAndNoOneElseRides) {
    struct Case {
        int position;
        std::string_view name, profession;
        bool rides;
        float scale;
    };
    // Three of the names stay on foot in spite of 骑, two ride without it, and 无名 rides by
    // profession alone. The riders' 0.84 is 1.2 times the 0.7 of the others.
    const Case cases[] = {{1, "关羽", "骑", false, 0.7f},      {2, "吕布", "骑", false, 0.7f},
                          {3, "马超", "骑", false, 0.7f},      {4, "太史慈", "弓", true, 0.84f},
                          {5, "无名", "骑", true, 0.84f},      {6, "无闻", "枪", false, 0.7f},
                          {7, "长坂坡赵云", "枪", true, 0.84f}};
    Texts units;
    for (const Case& row : cases)
        units.push_back(Named(row.position < 6 ? 1 : 10, row.position, row.name, row.profession));
    auto client = Enter();
    OpenBattle(client, "1_pvezhanyi_" + Join(units, "_"), "");
    client.Wait(0.1);
    ui::Art& art = client.Game().scene.GetArt();
    const auto sprite = [&](const Case& row) -> ui::Sprite& {
        // The cast to a reference throws when the part is not a sprite, so a wrong node ends the
        // test here instead of giving false measurements.
        return dynamic_cast<ui::Sprite&>(Part(Screen(client).field.FigureAt(row.position), "wjimage"));
    };
    const auto barBottom = [&](const Case& row) {
        return Part(Screen(client).field.FigureAt(row.position), "hpbarg").Bounds().Bottom();
    };
    std::map<int, float> highest;
    // Every frame of the idle cycle, which takes two seconds at rest.
    for (int moment = 0; moment < 40; ++moment, client.Wait(0.05)) {
        for (const Case& row : cases) {
            const float top = ui::TopOfFigure(art, sprite(row));
            // The right side of an assignment is evaluated first, so `contains` looks before the
            // left side inserts a 0. Starting from that 0 would be wrong, since the minimum would
            // then stay there for positive coordinates.
            highest[row.position] = highest.contains(row.position) ? std::min(highest[row.position], top) : top;
        }
    }
    for (const Case& row : cases) {
        EXPECT_EQ(ui::DrawsAHorse(art, sprite(row).Picture()), row.rides) << row.name;
        EXPECT_NEAR(sprite(row).Bounds().width / ui::picture::kFigureSize.width, row.scale, 0.01f) << row.name;
        // Together with the next check this keeps the gap between the bar and the highest point of
        // the drawing from 0 to less than 12.
        EXPECT_LE(barBottom(row), highest[row.position]) << row.name << " under its bar";
        EXPECT_GT(barBottom(row), highest[row.position] - 12) << row.name << " far under its bar";
    }
}

// The unit's maximum is 0 too, so the healing of 50 has no room, the loss of 20 has nothing to
// take, and both the bar and the loss must come out as 0 although their whole is zero.
TEST(BattleField, AUnitWithoutTroopsHasAnEmptyBarAndNoLoss) {
    auto client = Enter();
    OpenBattle(client, "1_pvezhanyi_" + Join(Texts{Unit(1, 1, "normal", 0), Unit(10, 6)}, "_"),
               "#huifudanti#1#1+50##$#admg1duan#6#血量变化+1+减+20##");
    // There is no `end` here, so the battle stays open for the taps below. An empty list alone
    // does not say that the field is at rest, so both are asked.
    client.WaitUntil([&] { return Screen(client).playhead.zdactionList.empty() && !Screen(client).field.IsBusy(); }, 5);
    const battle::Figure& figure = *Screen(client).field.GetZDWJMByPoscode(1);
    EXPECT_EQ(figure.zdwj.hpnow, 0);
    EXPECT_EQ(figure.TroopBar(), 0);
    client.Tap("qbbtn");
    client.Tap("qingbaolook");
    EXPECT_EQ(client.Text("wujiangName"), "将1");
    EXPECT_EQ(client.Text("zhesun"), "0%");
}

// A loss of 8 sounds like a parry and 120 like a light cut, while the same 120 as a critical hit
// has the heavy sound.
TEST(BattleField, SoundsEachBlowByItsWeight) {
    auto client = Enter();
    for (const auto& [entry, sound] : {std::pair{"减+8", "格挡"}, {"减+120", "轻砍后半"}, {"暴击+120", "重砍后半"}}) {
        client.Wait(1);
        // Emptied just before the battle opens, because the check below allows exactly one sound.
        client.Device().audio.effects.clear();
        OpenBattle(client, "1_pvezhanyi_" + kUnits, fmt::format("#admg1duan#1#血量变化+6+{}##$#end#1###", entry));
        client.WaitUntilShown("kwgame");
        EXPECT_THAT(client.Device().audio.effects, ElementsAre(sound));
    }
}

TEST(BattleCodes, ApplyTheStateAndPauseForTheResult) {
    auto client = Enter();
    OpenBattle(client, "${battle_start_pvezhanyi}",
               "#dead#102###;;;nomap_1_虎符__0_0_0_7;;$#dead#123###连胜$#dead#104###${battle_rewards}$#dead#116###");
    client.WaitUntilShown("zhandouresult");
    EXPECT_EQ(client.Game().state.GetDaojuNumByName("虎符"), 7);
    EXPECT_TRUE(client.Shows("连胜"));
    EXPECT_TRUE(client.Shows("失败"));
    // Time passes without a tap, to show that the battle waits behind its result and does not
    // close by itself.
    client.Wait(3);
    EXPECT_TRUE(client.IsShown("zhandou"));
}

TEST(BattleCodes, LeaveForTheStoryWithItsNewState) {
    auto client = Enter();
    OpenBattle(client, "${battle_start_pvezhanyi}",
               "#dead#119###1|3|2|41,去洛阳,3_1|1,张村长,0,1,0,村长,2,0_1_0,45,大宛马,0_0_0_0_/////-1");
    client.WaitUntilShown("kwgame");
    // The 41 is the fourth part of the payload. There is no `end` in the actions, so code 119
    // alone has to leave the battle and bring in the new state.
    EXPECT_EQ(client.Game().state.userzhujiemian->currenttask.id, 41);
}

TEST(SimulatedBattle, IsPlayedToItsEndWithTheSameDeaths) {
    const std::string start = simulation::StartText(simulation::FiveAgainstFive());
    // The fixed seed makes the engine's battle run the same way each time.
    platform::SeededRandom random(7);
    simulation::RecordingHost host;
    simulation::Zhandou engine(start, random, host);
    // Takes the recorded actions and leaves the list empty, so a reply holds only what happened
    // since the one before.
    const auto takeActions = [&] { return core::ActionsToString(std::exchange(host.played, {})); };

    auto client = Enter();
    int decisions = 0;
    client.Server().SetHook([&](const sandbox::Command& command, sandbox::Reply& reply) {
        // Other commands, and decisions that arrive when no unit is due, keep the server's usual
        // reply.
        if (command.Word() != "sendexcute" || !engine.DueUnit()) return;
        EXPECT_EQ(command.Number(0), engine.DueUnit()->poscode);
        // The engine follows its own usual choice, not the one in the command; only the acting
        // position is compared with the client's.
        engine.SendExcute(simulation::UsualChoice(*engine.DueUnit()));
        reply.Pstr(takeActions());
        ++decisions;
    });
    // In automatic mode the client sends its decisions without taps, which keeps the exchange with
    // the hook going.
    client.Game().state.iszidong = true;
    client.Game().state.zonghitspd = 0.8f;
    OpenBattle(client, "1_pve_" + start, takeActions());
    EXPECT_GT(WatchToTheEnd(client, 900).size(), 50u);
    // The hook refers to locals of this test, so it must not outlive them.
    client.Server().SetHook(nullptr);

    EXPECT_GT(decisions, 5);
    EXPECT_EQ(engine.GetState(), simulation::Zhandou::State::Ended);
    for (const auto& [position, troops] : Troops(client)) {
        EXPECT_EQ(troops == "×", !engine.GetWJByPoscode(position)->IsAlive()) << position;
    }
    client.WaitUntilShown("zhandoumap", 1);
}

}  // namespace
}  // namespace kw::test
