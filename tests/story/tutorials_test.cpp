/*
 * Runs the guided tutorials against a simulated client and checks that each can be followed from
 * start to end. A setup function brings the player to the right screen, Start names the tutorial,
 * and FollowToTheEnd does what the overlay asks and returns how many controls it pressed. Engine
 * gives access to the running tutorial and its overlay, which must be gone at the end. The later
 * tests look closer at single lessons: when they may start, which panels they show, and when their
 * completion is sent. Commands are drained with Sent before a lesson starts, so that what is found
 * afterwards belongs to it.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/features.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/map_info.h"
#include "core/shell/game.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "maps/exploration/zhandou_map_manager.h"
#include "maps/maps.h"
#include "platform/memory_device.h"
#include "story/tutorials/yindao_manager.h"
#include "support/battles.h"
#include "support/exploring.h"
#include "support/story_steps.h"
#include "support/tutorials.h"
#include "support/war_chess.h"
#include "support/war_chess_boards.h"
#include "ui/widgets.h"

namespace kw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// One row of the table below. The same name may occur twice with different setups, as 装备将魂引导 does,
// when a tutorial can start from more than one screen.
struct Case {
    const char* name;
    Player player;
    /// Brings the player to where the tutorial starts.
    std::function<void(Client&)> setUp;
    // The exact number of controls pressed on the way. It is 0 for a lesson that consists of
    // explanations and lines alone, and a skipped or added step changes it.
    int presses;
    /// Part of a command that following the tutorial sends: its completion, or what its last press orders.
    const char* sends = "";
};

// Enter already leaves the player on the hub, so there is nothing to do.
void AtHub(Client&) {}
void OnMainLine(Client& client) { client.Tap("OpenZhanqiZhuxian"); }
// Opens the main line through the feature itself and not through the hub, then sets out and plays
// on until it is the player's turn.
void OnTheFirstBoard(Client& client) {
    client.Features().maps.warChess->mainLine.OpenZhanqiZhuxian();
    client.Tap("OnClickZhanqiZhuxianZhang");
    client.Tap("chuzhanbtn");
    PlayOn(client);
}
/// At the player's first turn on a plain, where army 1 may walk six cells.
void OnAPlain(Client& client) {
    // Every order from the player gets an empty reply, so the lessons on this board are judged by
    // the command they send and not by a resulting move.
    client.Server().Always("zhanqireceivefromplayer", sandbox::Reply());
    // Army 1 stands at (4,2) and the opposing army at (2,9), far enough apart that the first move
    // does not start a fight.
    const std::vector<maps::TestArmy> armies{{1, 4, 2, 1, "枪", 6}, {2, 2, 9, 10, "骑"}};
    BoardOf(client).OpenZhanqi("initmap>" + maps::MapText(7, 11, armies) + ">1$$statuschange>>1$");
    PlayOn(client);
}
// Stops at the chapter's page without setting out, because the lessons on changing troops and
// generals begin there and set out themselves.
void AtTheCurrentChapter(Client& client) {
    client.Features().maps.warChess->mainLine.OpenZhanqiZhuxian();
    client.Tap("OnClickZhanqiZhuxianZhang");
}
// The opening of the map is skipped, so that its scene does not cover the controls the lessons
// point at.
void OnTheMap(Client& client) {
    LaunchMap(client);
    client.Tap("Tiaoguo");
}
/// On the map with its four-neighbour view laid around the army, after these steps.
std::function<void(Client&)> AmongTheNeighbours(std::string_view steps) {
    // The view is captured by value but does not own its characters, so callers must pass text
    // that outlives the function, as the literals here do.
    return [steps](Client& client) {
        OnTheMap(client);
        Walk(client, steps);
        // InitNodes lays the view around the place where the army stands, so the walk has to be
        // finished first.
        client.Wait(1);
        client.Features().maps.exploration->InitNodes();
    };
}
/// Retreats from the map to a lost battle's result.
void AtTheResultOfALoss(Client& client) {
    OnTheMap(client);
    // Must be queued before the retreat is confirmed, since the reply decides that a result is
    // shown.
    client.Server().Once("chetui", sandbox::Reply().Status(1));
    client.Tap("OnClickChetui");
    client.Tap("Chetui");
    client.WaitUntilShown("zhandouresult");
}
// The story task at which leaving a lost map battle starts the surrender lesson.
constexpr const char* kSurrenderTask = "20,收降败将,3_1";
void LeaveTheResultOfALoss(Client& client) {
    AtTheResultOfALoss(client);
    client.Tap("Fanhui");
}
void InBattle(Client& client) {
    OpenBattle(client, "${battle_start_pvezhanyi}", "${battle_turn}");
    // The frame shows before the battle is ready for input, so the setup waits two seconds more.
    client.WaitUntilShown("wujianginfoframe");
    client.Wait(2);
}

TEST(Tutorials, EachLeadsThroughShownControlsToItsEnd) {
    // Level 25 is below 30, the level from which no tutorial starts.
    const Player kLearner = Player().Level(25);
    // Each row gives the name, the player, the setup, the presses and, where it matters, a command
    // to look for. For example, 战旗战斗引导二 starts on the plain, takes two presses and must order army
    // 1 to the cell in its command. The four line-up lessons differ in their progress counter, and
    // progress 2 leads to map 3, 3 to 4, and so on.
    const std::vector<Case> cases = {
        {"将魂说明引导", kLearner, AtHub, 3},
        {"装备强化将魂引导", kLearner, AtHub, 24},
        {"觉醒引导", kLearner, AtHub, 11},
        // The storyline opens only from level 30: the volume never shows, and the tutorial ends without it.
        {"出征引导", kLearner, AtHub, 2, "chuzhengyindaoover,"},
        {"兵符招募引导", kLearner, AtHub, 4},
        {"战斗引导一", kLearner, InBattle, 2},
        {"进攻谋略引导", kLearner, InBattle, 2},
        {"防守谋略引导", kLearner, InBattle, 2},
        {"战斗引导二", kLearner, InBattle, 0, "zhandouyindao2over,"},
        {"战斗引导三", kLearner, InBattle, 3, "zhandouyindao3over,"},
        {"初始十连引导", kLearner, [](Client& client) { client.Tap("zhanqiyxqc"); }, 4},
        {"关羽引导", kLearner, [](Client& client) { client.Tap("OpenKWzhujiemian"); }, 1},
        {"使用储备经验引导", kLearner, OnMainLine, 4},
        {"战棋版装备将魂引导", kLearner, OnMainLine, 5},
        {"战棋版招募引导", kLearner, OnMainLine, 4},
        {"战棋英雄传引导", kLearner, OnMainLine, 3},
        {"驻地玩法引导", kLearner, OnMainLine, 2},
        {"主角天赋引导", kLearner, OnMainLine, 2},
        {"神兽祠开启引导", kLearner, AtHub, 2},
        {"上古之地开启引导", kLearner, OnMainLine, 3},
        {"英雄启程开启引导", kLearner, OnMainLine, 2},
        {"藏宝图引导", kLearner, OnTheMap, 1},
        {"招降引导", kLearner, AtHub, 1, "getzhuojiangshow,"},
        {"地图引导一", kLearner, AmongTheNeighbours(""), 1, "mapyindao1over,"},
        {"战斗失败", kLearner, AtTheResultOfALoss, 1},
        {"装备将魂引导", kLearner, AtTheResultOfALoss, 6, "equipjianghunyindaoover,"},
        // The result returns to the shrine; the way back leads on to the hub.
        {"装备将魂引导", kLearner, AtTheResultOfAShrineBattle, 6, "equipjianghunyindaoover,"},
        {"战旗战斗引导一", Player::Guest().Name("少侠"), OnTheFirstBoard, 3, ",moveandattack,1,3,4,"},
        {"战旗战斗引导二", kLearner, OnAPlain, 2, "playermoveanddaiji,3,2,1"},
        {"战旗战斗引导三", kLearner, OnAPlain, 2, "playermoveanddaiji,2,2,1"},
        {"战旗战斗引导四", kLearner, OnAPlain, 2, "playermoveanddaiji,5,4,1"},
        {"战旗队伍职业更换一", Player().Level(25).Block("war_chess_counters", "进度,2"), AtTheCurrentChapter, 2,
         "enterzhanqimap,3,"},
        {"战旗队伍职业更换二", Player().Level(25).Block("war_chess_counters", "进度,3"), AtTheCurrentChapter, 2,
         "enterzhanqimap,4,"},
        {"战旗队伍职业更换三", Player().Level(25).Block("war_chess_counters", "进度,4"), AtTheCurrentChapter, 2,
         "enterzhanqimap,5,"},
        {"战旗出战将领更换一", Player().Level(25).Block("war_chess_counters", "进度,5"), AtTheCurrentChapter, 3,
         "enterzhanqimap,6,"},
    };
    for (const Case& tutorial : cases) {
        // Adds the tutorial's name to any failure inside the loop, which would otherwise not tell
        // which row it came from.
        SCOPED_TRACE(tutorial.name);
        auto client = Enter(tutorial.player);
        tutorial.setUp(client);
        // Drops what the setup sent, so a command found at the end comes from the tutorial.
        client.Sent();
        // The board of the first chapter starts its own.
        if (!Engine(client).Running()) client.Game().tutorial.Start(tutorial.name);
        // A fatal check, because the next line reads through the pointer. It ends the whole test,
        // so the rows after a tutorial that does not start are not run.
        ASSERT_TRUE(Engine(client).Running());
        EXPECT_EQ(Engine(client).Running()->name, tutorial.name);
        ASSERT_TRUE(Engine(client).overlay.IsShown());
        EXPECT_EQ(FollowToTheEnd(client), tutorial.presses);
        EXPECT_FALSE(Engine(client).overlay.IsShown());
        // Tests the first character: an empty text means that the row expects no particular
        // command.
        if (*tutorial.sends) {
            EXPECT_THAT(client.Sent(), Contains(HasSubstr(tutorial.sends)));
        }
        EXPECT_THAT(client.Lint(), IsEmpty());
    }
}

// Goes the whole way from a first login through the opening, without ever calling Start. This
// proves that the board starts the lesson by itself, with the same three presses and the same
// order as in the table.
TEST(Tutorials, ANewPlayersFirstBoardTeachesItsFirstMoveAndAttack) {
    Client client;
    client.Remember(Player::Guest().Name("云中子龙"));
    client.Device().keys.SetInt("kaichang", 0);
    client.Launch();
    client.LogIn();
    client.WaitUntilShown("tapg");
    // The chapter is requested shortly after the text is typed, so this second lets the board
    // arrive before the tap uncovers it.
    client.Wait(1);
    client.TapAt({200, 400});
    ASSERT_TRUE(client.IsShown("zhanqi"));
    PlayOn(client);
    ASSERT_TRUE(Engine(client).Running());
    EXPECT_EQ(Engine(client).Running()->name, "战旗战斗引导一");
    client.Sent();
    EXPECT_EQ(FollowToTheEnd(client), 3);
    EXPECT_THAT(client.Sent(), Contains(HasSubstr(",moveandattack,1,3,4,")));
    EXPECT_FALSE(Engine(client).overlay.IsShown());
}

TEST(Tutorials, OnlyPlayersBelowLevelThirtyGetThem) {
    // Both sides of the limit are tested. At 30 nothing may be running behind a hidden overlay
    // either, hence the second check on Running.
    for (const auto& [level, shown] : {std::pair{29, true}, {30, false}}) {
        auto client = Enter(Player().Level(level));
        client.Game().tutorial.Start("将魂说明引导");
        EXPECT_EQ(Engine(client).overlay.IsShown(), shown) << level;
        EXPECT_EQ(Engine(client).Running() != nullptr, shown) << level;
    }
}

TEST(Tutorials, AnUnknownNameOrAMissingControlLeavesThePlayerFree) {
    auto client = Enter(Player().Level(25));
    // An unknown name is ignored without an error and without covering the screen.
    client.Game().tutorial.Start("无此引导");
    EXPECT_FALSE(Engine(client).overlay.IsShown());

    // The map's bag is not on the hub: the tutorial stops without its panels, and sends nothing.
    client.Sent();
    client.Game().tutorial.Start("藏宝图引导");
    // Gives the tutorial time to look for its control and give up.
    client.Wait(3);
    EXPECT_FALSE(Engine(client).overlay.IsShown());
    EXPECT_FALSE(Engine(client).IsReading());
    EXPECT_FALSE(Engine(client).Running());
    EXPECT_THAT(client.Sent(), IsEmpty());
    // The overlay blocks taps while it is up, so a hub button that still works shows that the
    // player is free again.
    client.Tap("wujiangbtn");
    EXPECT_TRUE(client.IsShown("OnClickJianghun"));
}

// The lesson asks for one step up. On row 1 it can be taken, giving one press and a move to row 0;
// on row 0 there is no cell above, so the lesson ends without a press. It must report its
// completion in both cases.
TEST(Tutorials, TheFirstMapLessonStepsUpWhereItCanAndEndsEitherWay) {
    struct Start {
        const char* steps;
        int row;
        int presses;
    };
    // The army starts in the camp at (1,1); one step up leaves it on the top row, with no cell above.
    for (const auto& [steps, row, presses] : {Start{"", 1, 1}, Start{"U", 0, 0}}) {
        SCOPED_TRACE(steps);
        auto client = Enter(Player().Level(25));
        AmongTheNeighbours(steps)(client);
        // Confirms the setup before the lesson runs, as the expected command is worked out from
        // this row.
        ASSERT_EQ(client.Game().state.currentMap->zhujue.y, row);
        // Read before the move, which changes only the row. From (1,1) the expected command
        // therefore ends in column 1, row 0.
        const int column = client.Game().state.currentMap->zhujue.x;
        client.Sent();
        client.Game().tutorial.Start("地图引导一");
        EXPECT_EQ(FollowToTheEnd(client), presses);
        client.Wait(3);
        EXPECT_FALSE(Engine(client).overlay.IsShown());
        const auto sent = client.Sent();
        EXPECT_THAT(sent, Contains("mapyindao1over,"));
        if (presses > 0) {
            EXPECT_EQ(client.Game().state.currentMap->zhujue.y, row - 1);
            EXPECT_THAT(sent,
                        Contains(HasSubstr("clicknode," + std::to_string(column) + "," + std::to_string(row - 1))));
        }
    }
}

TEST(Tutorials, TheSurrenderLessonStartsOnceOnLeavingAMapsResultAtItsTaskAndOpensTheCaptureList) {
    // The count of 0 marks the lesson as not yet had. Together with the story task it makes the
    // lesson start on leaving the result.
    auto client = Enter(Player().Level(25).Item("招降引导", 0).Block("story_task", kSurrenderTask));
    LeaveTheResultOfALoss(client);
    ASSERT_TRUE(Engine(client).Running());
    EXPECT_EQ(Engine(client).Running()->name, "招降引导");
    // Sent when the lesson starts, not when it ends, so a player who breaks off is not given it
    // again.
    EXPECT_THAT(client.Sent(), Contains("zhaoxiangyindao,"));
    // The hub has no capture button of its own: the guide button asks for the list.
    client.WaitUntilShown("zhaoxiangbtnpos");
    client.Server().Once("getzhuojiangshow", sandbox::Reply().Pstr("华雄,|李儒,SR,犹豫,策|"));
    client.Tap("zhaoxiangbtnpos");
    EXPECT_THAT(client.Sent(), Contains(StartsWith("getzhuojiangshow,")));
    EXPECT_FALSE(client.IsShown("zhaoxiangbtnpos"));
    EXPECT_EQ(client.Text("zhaoxiangdes1"), "战斗胜利后，有机会俘获敌军将领。");
    // The guide button was the only press of this lesson, so what is left are explanations.
    EXPECT_EQ(FollowToTheEnd(client), 0);
    EXPECT_FALSE(Engine(client).overlay.IsShown());
    EXPECT_TRUE(client.IsShown("wujiangbtn"));
    EXPECT_TRUE(client.IsShown("zhuojiangshowInter"));
    EXPECT_THAT(client.Texts("attitude"), ElementsAre("???", "犹豫"));
    client.Tap("CloseZhuojiangShow");

    // The server has marked it as had.
    LeaveTheResultOfALoss(client);
    EXPECT_FALSE(Engine(client).overlay.IsShown());
    EXPECT_THAT(client.Sent(), Not(Contains("zhaoxiangyindao,")));
}

/// Which of the overlay's panels show.
void ExpectPanels(Client& client, std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden) {
    for (const char* panel : shown) EXPECT_TRUE(client.IsShown(panel)) << panel;
    for (const char* panel : hidden) EXPECT_FALSE(client.IsShown(panel)) << panel;
}

TEST(Tutorials, TheFirstBattleLessonExplainsTheSkillsAndTheTargetBesideItsPointer) {
    auto client = Enter(Player().Level(25));
    InBattle(client);
    client.Game().tutorial.Start("战斗引导一");
    // The pointer appears a moment after the start, and the panels are compared only once it is
    // there. The same control name serves for both steps, so it is waited for again after the
    // first press.
    client.WaitUntilShown("zbqianghuajhyindaobtn");
    ExpectPanels(client, {"selectmoulue", "btnframe"}, {"selectmubiao", "zhanqimovedescg2"});
    client.Tap("zbqianghuajhyindaobtn");
    client.WaitUntilShown("zbqianghuajhyindaobtn");
    ExpectPanels(client, {"selectmubiao", "btnframe"}, {"selectmoulue"});
    client.Tap("zbqianghuajhyindaobtn");
    EXPECT_FALSE(Engine(client).overlay.IsShown());
    // With the overlay gone, the panels it put up must be gone too, and not just its pointer.
    ExpectPanels(client, {}, {"selectmubiao", "btnframe"});
}

TEST(Tutorials, AStrategyLessonExplainsItselfAndItsPointsBeforeTheSkill) {
    auto client = Enter(Player().Level(25));
    InBattle(client);
    client.Game().tutorial.Start("进攻谋略引导");
    ExpectPanels(client, {"jingongmouluejiemian"}, {"mouluediandesc1"});
    // The page is passed by a tap anywhere on the cover, while the steps after it need their own
    // control.
    client.Tap("zhedang1");
    client.WaitUntilShown("zhanqiyindaobtn");
    ExpectPanels(client, {"mouluediandesc1", "btnframe"}, {"jingongmouluejiemian"});
    // The label names the skill to choose, which shows that the text was filled in for this battle
    // lesson.
    EXPECT_EQ(client.Text("zhanqimovedescl2"), "选中咆哮");
}

TEST(Tutorials, TheSecondBattleLessonOpensOnTheOrderBarWithoutItsLines) {
    auto client = Enter(Player().Level(25));
    InBattle(client);
    client.Game().tutorial.Start("战斗引导二");
    client.Wait(0.5);
    // The explanation belongs to the first step: the step counter is still 0 and the lines are
    // held back, even after half a second.
    EXPECT_EQ(Engine(client).StepIndex(), 0);
    ExpectPanels(client, {"xingdongtiao1"}, {"dialogueframe", "btnframe"});
    // A tap on the explanation goes on to the lines.
    client.Tap("zhedang1");
    EXPECT_FALSE(client.IsShown("xingdongtiao1"));
    EXPECT_EQ(client.Text("dialogueLabel"), "兵力下降后，造成伤害也会降低");
}

TEST(Tutorials, AStartTakesAwayTheBoardsSmallTip) {
    auto client = Enter(Player().Level(5));
    OnAPlain(client);
    // Tapping the army's own cell raises the tip. The fatal check after it matters, since the last
    // line would prove nothing if the tip had never shown.
    TapCell(client, 4, 2);
    ASSERT_TRUE(client.IsShown("zhanqismalltip"));
    client.Game().tutorial.Start("战旗战斗引导二");
    EXPECT_FALSE(client.IsShown("zhanqismalltip"));
}

TEST(Tutorials, TheCompletionWaitsForABusyGate) {
    auto client = Enter(Player().Level(25));
    client.Game().tutorial.Start("战斗引导二");
    // Another command is in flight as the lines end, after the order bar's page.
    client.Game().channel.isSending.Close();
    // One tap passes the order bar's page and two more the lines. The gate was closed beforehand,
    // so the completion meets a busy channel.
    for (int tap = 0; tap < 3; ++tap) client.Tap("zhedang1");
    // The overlay goes at once and does not wait for the channel, so the player is not held up by
    // the other command.
    EXPECT_FALSE(Engine(client).overlay.IsShown());
    client.Wait(0.5);
    EXPECT_THAT(client.Sent(), IsEmpty());
    // Opening the gate lets the waiting completion go out within half a second. If it had been
    // dropped and not kept, the server would never learn that the lesson was finished.
    client.Game().channel.ReleaseGate();
    client.Wait(0.5);
    EXPECT_THAT(client.Sent(), Contains("zhandouyindao2over,"));
}

}  // namespace
}  // namespace kw::test
