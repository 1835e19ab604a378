/*
 * Tests the player's side of a battle: choosing skills and targets, automatic mode, speed, the
 * army strip, intelligence, and the clock and polling of shared battles. A test usually opens a
 * battle whose actions stop at a turn, taps the controls and compares the commands that reached
 * the server. Server replies are prepared before the tap that triggers the request. Reading the
 * sent commands also empties their record, so a second reading holds only what came later.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "battle/playback/turn/turn_rules.h"
#include "battle/playback/zhandou_manager.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/pvpteam.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "support/battles.h"
#include "support/drawing_check.h"
#include "support/painted_marks.h"
#include "ui/art/pictures.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// 赵云 is to act: his third skill is ready, and his special skill needs two more turns.
constexpr const char* kTurn = "#atbefore#3###5_0|0|2|1";

// The actions must end in a turn for the player, since this returns only once the frame of the
// acting unit is up and a decision can be made.
Client AtTurn(const std::string& kind = "pvezhanyi", const std::string& actions = kTurn,
              const Player& player = Player()) {
    auto client = Enter(player);
    OpenBattle(client, "${battle_start_" + kind + "}", actions);
    client.WaitUntilShown("wujianginfoframe");
    return client;
}

std::vector<std::string> Decisions(Client& client) {
    // This empties the client's record, so polls and other commands dropped below cannot be read
    // afterwards.
    std::vector<std::string> sent = client.Sent();
    std::erase_if(sent, [](const std::string& command) { return !command.starts_with("sendexcute"); });
    return sent;
}

TEST(PlayerTurn, SendsTheChosenSkillAtAMarkedTargetOnce) {
    auto client = AtTurn();
    // Without an answer the battle does not move on, so the second tap on 8 below meets the state
    // right after sending.
    client.Server().Always("sendexcute", Reply::Silence());
    client.Tap("skill3");
    client.Tap("skillsp");
    EXPECT_TRUE(client.Shows("还需要2回合才可使用"));
    client.Tap("skill2");
    EXPECT_EQ(client.Count("selectarrow"), 5);
    // Figure 1 carries no mark, so this tap must neither send anything nor use up the choice.
    TapFigure(client, 1);
    TapFigure(client, 8);
    TapFigure(client, 8);
    EXPECT_THAT(client.Sent(), ElementsAre("sendexcute,3,龙胆,8"));
    EXPECT_FALSE(client.IsShown("selectarrow"));
    EXPECT_FALSE(client.IsShown("wujianginfoframe"));
}

TEST(PlayerTurn, SilenceForbidsChargedSkills) {
    auto client = AtTurn("pvezhanyi", std::string(kTurn) + "_3|沉默+1+1+沉默");
    client.Tap("skill3");
    TapFigure(client, 6);
    // The tap on the third skill has no effect: 突刺 is also what this unit sends when no skill was
    // tapped.
    EXPECT_THAT(client.Sent(), ElementsAre("sendexcute,3,突刺,6"));
}

TEST(PlayerTurn, RevivalMarksOnlyTheFallen) {
    // Fells 2 and 7 before the turn. The third skill then marks four of the five opponents, and
    // the special skill marks just the fallen 2 on the player's own side.
    auto client = AtTurn("pvezhanyi", "#dead#2###$#dead#7###$#atbefore#4###5_0|0|3|4");
    client.Tap("skill3");
    EXPECT_EQ(client.Count("selectarrow"), 4);
    client.Tap("skillsp");
    EXPECT_EQ(client.Count("selectarrow"), 1);
    TapFigure(client, 2);
    EXPECT_THAT(client.Sent(), ElementsAre("sendexcute,4,七星灯,2"));
}

// 2 means that the actor has the advantage, 0 that the target has it, and 1 neither. Swapping the
// two turns 2 into 0, as 弓 and 策 show.
TEST(PlayerTurn, ProfessionsCounterEachOther) {
    for (const auto& [actor, target, answer] :
         {std::tuple{"剑", "枪", 2}, {"剑", "骑", 0}, {"剑", "弓", 1}, {"弓", "策", 2}, {"策", "弓", 0}}) {
        EXPECT_EQ(battle::Kezhi(actor, target), answer) << actor << target;
    }
}

TEST(AutomaticMode, SendsTheStrategyAndThePriorities) {
    auto client = AtTurn();
    // The first decision is answered with another turn, so a second one follows and can carry the
    // settings made in between.
    client.Server().Once("sendexcute", Reply().Pstr(std::string("#buff#6###$") + kTurn));
    client.Tap("zidongbtn");
    client.Tap("ZidongCelueClick#2");
    // Position 7 becomes the priority, while the second tap on 1 takes back the first. Hence the
    // 2,7,0 in the second command, where the first still had zeros.
    for (const int position : {7, 1, 1}) TapFigure(client, position);
    EXPECT_EQ(client.Text("youxianjihuo"), "陈宫");
    EXPECT_EQ(client.Text("youxianfuzhu"), "无");
    client.Wait(2);
    EXPECT_THAT(client.Sent(), ElementsAre("sendexcute,3,,,0,0,0", "sendexcute,3,,,2,7,0"));
}

TEST(AutomaticMode, ADecisionThatTheGateRefusesIsSentLater) {
    // The item leaves the battle in manual mode, so nothing else would decide.
    auto client = AtTurn("pvezhanyi", kTurn, Player().Item("自动", 1));
    // With the gate shut the decision cannot go out, and the mode must not change either. Once the
    // gate is released, the decision follows without another tap.
    client.Game().channel.isSending.Close();
    client.Tap("zidongbtn");
    client.Wait(1);
    EXPECT_THAT(client.Sent(), IsEmpty());
    EXPECT_FALSE(client.Game().state.iszidong);
    client.Game().channel.ReleaseGate();
    client.Wait(0.1);
    EXPECT_THAT(client.Sent(), ElementsAre("sendexcute,3,,,0,0,0"));
}

TEST(AutomaticMode, AFailedDecisionIsOfferedAgain) {
    auto client = AtTurn();
    client.ExpectErrors();
    // This reply cannot be read as actions, so the turn is still open and the same decision is due
    // again.
    client.Server().Always("sendexcute", Reply().Pstr("a#b#c"));
    TapFigure(client, 6);
    client.WaitUntilShown("wujianginfoframe", 0.1);
    client.Tap("zidongbtn");
    client.Wait(0.9);
    // One from the tap on the figure and one from switching to automatic. The next comes between
    // 0.9 and 1.2 seconds after the switch, so failed decisions are repeated about once a second
    // and not in a flood.
    EXPECT_EQ(Decisions(client).size(), 2u);
    client.Wait(0.3);
    EXPECT_EQ(Decisions(client).size(), 1u);
}

TEST(AutomaticMode, OrderNotesRefuseAPositionTwice) {
    auto client = AtTurn();
    // Switching to automatic sends a decision at once; leaving it unanswered holds the battle
    // still while the order is edited.
    client.Server().Always("sendexcute", Reply::Silence());
    client.Tap("zidongbtn");
    client.Tap("OpenShunxu");
    for (int tap = 0; tap < 2; ++tap) client.Tap("ZidongcelueJihuoshunxuClick#8");
    EXPECT_EQ(client.Text("jihuoshunxu2"), "4");
    EXPECT_TRUE(client.Shows("已添加此位置"));
}

TEST(BattleSpeed, TheFastSpeedShortensAStrike) {
    auto client = Enter();
    const auto millisOfAStrike = [&](bool switchSpeed) {
        OpenBattle(client, "${battle_start_pvezhanyi}", "#newzhandouattack#3#攻击动作+3+6+##$#end#1###");
        if (switchSpeed) client.Tap("spdbtn");
        // Read from the game's own clock and after the tap, so both runs measure the same stretch
        // of playback.
        const std::int64_t start = client.Game().state.GetNowTimechuoMillL();
        client.WaitUntilShown("kwgame");
        return static_cast<double>(client.Game().state.GetNowTimechuoMillL() - start);
    };
    const double normal = millisOfAStrike(false);
    // The expected ratio is 0.5 / 0.8 = 0.625, so a strike of 1000 ms should take between 565 and
    // 685.
    EXPECT_NEAR(millisOfAStrike(true) / normal, 0.5 / 0.8, 0.06);
}

TEST(ArmyStrip, ShowsAPortraitThatChangesWithAProfession) {
    auto client = Enter();
    // Created before the battle opens so that it watches the frames from the start, including the
    // change of profession.
    const DrawingCheck check(client);
    // Charges hold the playback: the strip is drawn before the change, and stays up a while after it.
    OpenBattle(client, "${battle_start_pvezhanyi}",
               std::string("#dead#132###蓄力$#dead#118###2,策$#dead#132###蓄力$") + kTurn);
    battle::Figure& huangzhong = client.Features().battle.playback->field.FigureAt(2);
    client.WaitUntil([&] { return huangzhong.zdwj.pro == "策"; });
    client.Wait(0.5);

    ASSERT_TRUE(client.IsShown("army"));
    EXPECT_THAT(PaintedMarks(client.Find("army")).pictures,
                Contains(ui::picture::Portrait(huangzhong.zdwj.GetZdWjQuanshen(), "策")));
    client.WaitUntilShown("wujianginfoframe");
    // Without a minimum of compared frames, the check for faults below would also pass when
    // nothing had been compared.
    EXPECT_GT(check.Compared(), 60);
    EXPECT_EQ(check.FirstFault(), "") << check.Faults() << " frames differed";
}

TEST(Intelligence, StaysSwitchedOnForNewFigures) {
    auto client = AtTurn();
    client.Tap("qbbtn");
    client.Game().screens.GongdajudianZhandouOver();
    OpenBattle(client, "${battle_start_pvezhanyi}", kTurn);
    // The new battle's figures have the button although nothing was tapped since the old one
    // ended.
    EXPECT_EQ(client.Count("qingbaolook"), 10);
    client.Tap("qbbtn");
    EXPECT_EQ(client.Count("qingbaolook"), 0);
}

TEST(TurnClock, RunsOutIntoAutomaticModeInTheArena) {
    auto client = Enter();
    client.Game().state.currentPvpteam = std::make_shared<core::Pvpteam>();
    client.Game().state.currentPvpteam->teammateuids[0] = client.Game().state.id;
    client.Server().Always("teamwaitexcuting", Reply().Status(10).Pstr("1000"));
    OpenBattle(client, "${battle_start_pvpjjc}", kTurn);
    client.Wait(0.2);
    EXPECT_EQ(client.Text("sytime"), "10");
    client.Wait(8);
    // About two commands a second over the 8.2 seconds so far. Reading them here also clears them
    // for the check after the clock has run out.
    EXPECT_NEAR(static_cast<double>(client.Sent().size()), 16, 1);
    client.Wait(2.5);
    EXPECT_THAT(Decisions(client), ElementsAre("sendexcute,3,,,0,0,0"));
    EXPECT_TRUE(client.Game().state.iszidong);
}

// The four replies are used up one poll at a time: a refresh, an empty one, a text where a number
// belongs, and a failure. Later polls must still work, and the player must still be able to
// decide.
TEST(TurnPoll, GoesOnAfterARefreshAnEmptyReplyAndAFailure) {
    auto client = AtTurn("pveboss");
    client.ExpectErrors();
    for (const Reply& reply : {Reply().Pstr("#shuaxinbosshp#6#6+0+500+90000##").Pstr(4, "5,甲|9,乙|7,丙"), Reply(),
                               Reply().Status(10).Pstr("soon"), Reply::HeadStatus(10000)}) {
        client.Server().Once("teamwaitexcuting", reply);
    }
    client.Wait(4);
    EXPECT_EQ(client.Text("booshp"), "500/90000");
    // The ranking is sorted by damage: 9, 7 and 5 put 乙 first and 甲 last.
    EXPECT_THAT(client.Texts("mname"), ElementsAre("乙", "丙", "甲"));
    client.Server().Once("teamwaitexcuting", Reply().Pstr(4, "20,甲|9,乙|8,丁"));
    client.Wait(1);
    // Rows stay where they are and are updated by name. 甲 rises to rank 1 with 20, 丙 is missing
    // from the new list and keeps rank 2 and 7, and the newcomer 丁 gets no row.
    EXPECT_THAT(client.Texts("rank"), ElementsAre("2", "2", "1"));
    EXPECT_THAT(client.Texts("dmg"), ElementsAre("9", "7", "20"));
    TapFigure(client, 6);
    EXPECT_THAT(client.Sent(), Contains("sendexcute,3,突刺,6"));
    client.WaitUntilShown("kwgame");
}

}  // namespace
}  // namespace kw::test
