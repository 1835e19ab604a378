/*
 * Plays the war chess screen through a client, from whole chapters down to single actions of the
 * server's stream. Most tests start from OnPlain, whose server stays silent, so that the board
 * changes only by taps and by the action lists that a test feeds in. An action reads
 * type>content>id, and "$" separates actions. Play feeds a list and returns when the board is
 * idle, while PlayOn carries a battle on to the player's next order. Sent hands over the commands
 * since its last call, so calling it and dropping the result clears the record before a check.
 */
#include <gmock/gmock.h>

#include "core/channel/kw_game_manager.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tutorial_port.h"
#include "core/state/grade_colours.h"
#include "core/state/kw_manager.h"
#include "maps/warchess/board/zhanqi_army_manager.h"
#include "maps/warchess/rules/zhanqi.h"
#include "support/war_chess.h"
#include "support/war_chess_boards.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/label.h"

namespace kw::test {
namespace {

using maps::GridPos;
using maps::MapText;
using maps::TestArmy;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kWord = "zhanqireceivefromplayer";
// Each army starts with id, x, y and side: 1 is the player's side, 10 the enemy's. Profession,
// movement points and attack range may follow.
const std::vector<TestArmy> kArmies{{1, 2, 2, 1}, {2, 4, 2, 1, "弓", 3, 2}, {3, 2, 6, 10, "骑"}};

/// At the player's turn on an open plain, with army 1 selected and a server that answers nothing.
Client OnPlain(const Player& player = Player(), int width = 7, int height = 11) {
    auto client = Enter(player);
    client.Server().Always(kWord, sandbox::Reply());
    // The map comes first, then statuschange hands the turn to side 1. The empty piece between the
    // two "$" signs is no action.
    BoardOf(client).OpenZhanqi("initmap>" + MapText(width, height, kArmies) + ">1$$statuschange>>1$");
    PlayOn(client);
    return client;
}

/// At the first turn of the sandbox's board for later chapters.
Client AtTheRiver() {
    auto client = Enter();
    client.Game().navigator.OpenZhanqiZhuxian();
    client.Tap("OnClickZhanqiZhuxianZhang");
    client.Tap("chuzhanbtn");
    PlayOn(client);
    return client;
}

void Play(Client& client, const std::string& actions) {
    // Tests that must look at the board midway call GetActionList themselves, because this returns
    // only after the whole list has been played.
    BoardOf(client).GetActionList(actions);
    client.WaitUntil([&] { return BoardOf(client).IsIdle(); });
    client.Wait(0.1);
}

maps::ZhanqiArmy& ArmyOf(Client& client, int id) { return BoardOf(client).state.zhanqimap->Army(id); }

// Reads the cell that the token on the screen stands for, so it also shows a move that the player
// has tried but not ordered.
GridPos TokenPlace(Client& client, int id) { return ArmyOf(client, id).manager->nowtarget->pos; }

std::string FightText(int troops) {
    // Six men share one record, with the troop number in its last three fields. Two frames follow,
    // each repeating one pair of values six times: the fight ends on "50 20".
    const std::string man = fmt::format("将=将=枪=1=10={0}={0}={0}", troops);
    const auto frame = [](std::string pair) { return Join(std::vector(6, pair), "_"); };
    return fmt::format("{}*{}={}*1*15,0", Join(std::vector(6, man), ","), frame("90 80"), frame("50 20"));
}

TEST(WarChessChapter, ANewGuestWinsTheFirstChapter) {
    auto client = Enter(Player::Guest().Name("少侠"));
    std::vector<std::string> lessons;
    // Connecting both tutorial signals lets the test record the names of the lessons.
    client.Game().tutorial.OpenYindao.Connect([] {});
    client.Game().tutorial.InitAyindao.Connect([&](std::string_view name) { lessons.emplace_back(name); });
    client.Game().screens.yindao.Hide();
    client.Features().maps.warChess->mainLine.OpenZhanqiZhuxian();
    EXPECT_EQ(client.Text("zhanqizhuxianzhangjieindex"), "第一章");
    client.Tap("OnClickZhanqiZhuxianZhang");
    client.Tap("chuzhanbtn");

    client.WaitUntilShown("diainter");
    client.Tap("diainter");
    // For a new player the second tap must not skip ahead, so the first line is still on the
    // screen.
    client.Tap("diainter");
    EXPECT_TRUE(client.IsShown("diainter1")) << "a new player cannot hurry a line";
    PlayOn(client);
    EXPECT_THAT(lessons, ElementsAre("战旗战斗引导一"));
    EXPECT_TRUE(client.IsShown("zhanqismalltip"));

    client.Sent();
    // The first tap moves army 1 to 3,4 and the second picks army 11 on 3,5 as its target.
    TapCell(client, 3, 4);
    TapCell(client, 3, 5);
    client.Tap("SelfAttack");
    PlayOn(client);
    // The two commands order their fields differently. The player's is army, x, y, target; the
    // answer for the computer's army is x, y, target, and here it strikes army 1 from 3,5.
    EXPECT_THAT(client.Sent(), ElementsAre(kWord + ",moveandattack,1,3,4,11", kWord + ",fanweiattack,3,5,1"));
    EXPECT_EQ(client.Text("turnl"), "回合 2/15");

    EXPECT_EQ(WinTheFirstChapter(client), "★★★");
    EXPECT_EQ(client.Text("zhanqizhuxianzhangjieindex"), "第二章");
}

TEST(WarChessChapter, AVeteranFightsABattleWatchesAReplayAndWins) {
    auto client = AtTheRiver();
    TapCell(client, 3, 7);
    client.Tap("SelfAttack");
    // Looks a moment after the order, before the fight screen has replaced the board.
    client.Wait(0.1);
    EXPECT_TRUE(client.IsShown("zhanlabel")) << "the battle waits for the clash";
    client.WaitUntilShown("zhandou");
    client.WaitUntilShown("zhanqi");
    client.Wait(0.1);
    PlayOn(client);
    EXPECT_FALSE(client.Shows("程远志"));

    client.Tap("TurnOver");
    client.WaitUntilShown("huifangxiangxifightbtn");
    client.Tap("huifangxiangxifightbtn");
    EXPECT_TRUE(client.IsShown("zhandou"));
    client.WaitUntilShown("zhanqi");
    // The replay returns to the board by itself, without the result panel.
    EXPECT_FALSE(client.IsShown("zhandouresultInter"));

    // The limit of 20 orders turns a battle that never ends into a failed check instead of an
    // endless loop.
    for (int order = 0; order < 20 && !client.IsShown("zhandouresult"); ++order) {
        PlayOn(client);
        if (client.IsShown("fighttag")) {
            client.TapAt(client.Find("fighttag").Bounds().Centre());
            client.WaitUntilShown("fightinfoInter");
        }
        // Asked again because PlayOn may have ended the battle since the loop condition was
        // tested, and then no order button is there to tap.
        if (!client.IsShown("zhandouresult")) client.Tap(client.IsShown("fightinfoInter") ? "SelfAttack" : "daijibtn");
    }
    EXPECT_TRUE(client.IsShown("zhandouresult"));
    EXPECT_EQ(client.Game().state.GetJiluNum("进度"), 20);
}

TEST(WarChessChapter, RewindsToTheStartOfAnEarlierTurn) {
    auto client = AtTheRiver();
    TapCell(client, 2, 4);
    client.Tap("daijibtn");
    PlayOn(client);
    // With army 1 done, the selection passes to army 2, so the turn has to be ended by hand.
    EXPECT_EQ(BoardOf(client).state.currentarmy->army->idcode, 2);
    client.Tap("TurnOver");
    PlayOn(client);

    client.Sent();
    client.Tap("OpenHuisu");
    EXPECT_EQ(client.Text("huihedesc"), "回溯到本回合开始时刻");
    // In the second turn there is nothing later than the present and one turn before it. The first
    // tap is therefore refused, the second goes one turn back, and the third is refused again.
    client.Tap("HuisuNextTurn");
    client.Tap("HuisuLastTurn");
    client.Tap("HuisuLastTurn");
    EXPECT_TRUE(client.Shows("已经是最近一回合") && client.Shows("已经是最早一回合"));
    EXPECT_EQ(client.Text("huihedesc"), "回溯到前1个回合开始时刻");
    client.Tap("Huisu");
    PlayOn(client);
    EXPECT_THAT(client.Sent(), ElementsAre(kWord + ",timeleap,1"));
    // Army 1 had moved to 2,4, so 3,3 is its place at the start of the first turn.
    EXPECT_EQ(TokenPlace(client, 1), (GridPos{3, 3}));
    EXPECT_EQ(client.Text("huisunum"), "2");
    EXPECT_TRUE(client.IsShown("daijibtn"));
}

TEST(WarChessTurn, TheChosenArmysGeneralsWearTheColoursOfTheirProfession) {
    auto client = OnPlain();
    // The grades follow the professions: 枪 at 2,2, 弓 at 4,2 and 骑 at 2,6.
    for (const auto& [x, y, grade] : {std::tuple{2, 2, "SSR"}, {4, 2, "SILVER"}, {2, 6, "R"}}) {
        TapCell(client, x, y);
        const auto& name = dynamic_cast<const ui::Label&>(client.Find("carmyzhenrongs"));
        EXPECT_EQ(name.GetColour(), core::RarityColours(grade)->main) << x << "," << y;
    }
}

TEST(WarChessTurn, AMoveStaysLocalUntilItIsOrdered) {
    auto client = OnPlain();
    TapCell(client, 2, 4);
    // Trying a second cell replaces the first try. Neither tap sends anything, and the order below
    // names just the last cell.
    TapCell(client, 0, 3);
    EXPECT_EQ(TokenPlace(client, 1), (GridPos{0, 3}));
    EXPECT_TRUE(client.IsShown("lujingsprite"));
    client.Tap("daijibtn");
    EXPECT_THAT(client.Sent(), ElementsAre(kWord + ",playermoveanddaiji,0,3,1"));

    // A tap out of reach drops the selection. As the silent server never confirmed the move, the
    // token returns to 2,2.
    TapCell(client, 6, 9);
    EXPECT_EQ(TokenPlace(client, 1), (GridPos{2, 2}));
    EXPECT_FALSE(client.IsShown("daijibtn") || client.IsShown("lujingsprite") || client.IsShown("Gl"));

    // Army 2 has 3 steps and a range of 2, but the enemy is 2 + 4 = 6 cells away. Army 1 is 4 away
    // and can strike from 2,5 after 3 steps.
    TapCell(client, 4, 2);
    TapCell(client, 2, 6);
    EXPECT_FALSE(client.IsShown("fightinfoInter") || client.IsShown("daijibtn")) << "out of reach, it is only selected";
    TapCell(client, 2, 2);
    TapCell(client, 2, 6);
    EXPECT_EQ(client.Text("team1youshiorlieshi"), "优势");
    client.Tap("SelfAttack");
    EXPECT_THAT(client.Sent(), ElementsAre(kWord + ",moveandattack,1,2,5,3"));
}

TEST(WarChessTurn, EverySearchedCellShowsWhatItCosts) {
    auto client = Enter();
    // Friends stand on all three cells that army 1 could reach with its 3 points, so it can stand
    // only where it is. Cell 4 is searched at a cost of 4, and cell 5 is not searched at all.
    const std::string board = MapText(6, 1, {{1, 0, 0, 1, "枪", 3}, {2, 1, 0, 1}, {3, 2, 0, 2}, {4, 3, 0, 1}});
    BoardOf(client).OpenZhanqi("initmap>" + board + ">1$$statuschange>>1$");
    PlayOn(client);
    TapCell(client, 0, 0);
    // The held cell next door is marked for a strike over its reach mark, and the last one searched is beyond the move.
    EXPECT_THAT(client.Texts("Gl"), ElementsAre("0", "1", "2", "3", "4"));
    EXPECT_TRUE(BoardOf(client).state.zhanqimap->At({1, 0}).nodepref->IsCanAttack());
    TapCell(client, 5, 0);
    EXPECT_FALSE(client.IsShown("Gl"));

    // A move that the server orders searches afresh: the costs go, the marks stay.
    TapCell(client, 0, 0);
    // A move's content is x*y*army, so army 4 steps from 3,0 to 4,0.
    Play(client, "move>4*0*4>1");
    EXPECT_FALSE(client.IsShown("Gl"));
    EXPECT_TRUE(BoardOf(client).state.zhanqimap->At({1, 0}).nodepref->IsCanAttack());
}

/// The part of the cell's view of that name, or null.
ui::Node* PartOf(Client& client, GridPos cell, std::string_view name) {
    for (const auto& part : BoardOf(client).state.zhanqimap->At(cell).nodepref->Children()) {
        // A hidden part counts as absent, which is how the next test tells a marked cell from an
        // unmarked one.
        if (part->IsShown() && part->Name() == name) return part.get();
    }
    return nullptr;
}

TEST(WarChessTurn, TheCostLeavesTheMarksOfARestingPlaceInSight) {
    constexpr float kHalfArrow = 6;
    for (const char* terrain : {"营寨", "营帐", "村庄", "关隘", "城池", "鹿砦", "城门", "内城", "下邳"}) {
        auto client = Enter();
        // With 1 movement point and a range of 0, the army marks its own cell and cell 1. Cell 2
        // shows a cost of 2 but gets no mark, since there is no strike from cell 1 either.
        const maps::TestTerrain ground{{{0, 0}, terrain}, {{1, 0}, terrain}, {{2, 0}, terrain}};
        BoardOf(client).OpenZhanqi("initmap>" + MapText(3, 1, {{1, 0, 0, 1, "枪", 1, 0}}, ground) +
                                   ">1$$statuschange>>1$");
        PlayOn(client);
        TapCell(client, 0, 0);
        // The army's own cell, the next one within its reach, and the last one searched beyond its move.
        for (const auto& [x, marked] : {std::pair{0, true}, {1, true}, {2, false}}) {
            const std::string where = fmt::format("{} {}", terrain, x);
            EXPECT_EQ(PartOf(client, {x, 0}, "sprite") != nullptr, marked) << where;
            std::vector<std::pair<std::string, ui::Rect>> parts;
            for (const char* name : {"Gl", "restag", "deftag", "pill"}) {
                ui::Node* part = PartOf(client, {x, 0}, name);
                ASSERT_TRUE(part) << where << " " << name;
                parts.emplace_back(name, part->Bounds());
            }
            // Compares each of the six pairs among the four parts once.
            for (auto first = parts.begin(); first != parts.end(); ++first) {
                for (auto second = first + 1; second != parts.end(); ++second) {
                    EXPECT_FALSE(first->second.Meets(second->second))
                        << where << " " << first->first << " meets " << second->first;
                }
            }
            // A path arrow runs through the middle of the cells that it crosses.
            const ui::Point middle = BoardOf(client).state.zhanqimap->At({x, 0}).nodepref->Bounds().Centre();
            // "Gl", the cost, is first in the list of names above, so front() is its rectangle. It
            // has to keep clear of a band 12 wide through the middle, both upright and level.
            const ui::Rect cost = parts.front().second;
            EXPECT_FALSE(cost.x < middle.x + kHalfArrow && cost.Right() > middle.x - kHalfArrow) << where;
            EXPECT_FALSE(cost.y < middle.y + kHalfArrow && cost.Bottom() > middle.y - kHalfArrow) << where;
        }
    }
}

TEST(WarChessStream, SkipsWhatItCannotPlayAndGoesOn) {
    auto client = OnPlain();
    client.ExpectErrors();
    // Each entry must log exactly one error, because the count is compared with the number of
    // entries. The last entry is a chain of four actions that still adds just one, so a new entry
    // with two faults would break the sum.
    const std::vector<std::string> bad{"dance>>1",
                                       "statuschange>>7",
                                       "move>9*99*1>1",
                                       "daiji>77*1*1>1",
                                       "no fields",
                                       "initmap>9;2;2;0;0;0,0,林;>1",
                                       "timeleap>1*1*>1",
                                       "chongfeng>3*>1",
                                       "updatearmy>>1",
                                       "zhanqidia>x>1",
                                       "starnum>3>1",
                                       "beattackresult>a*b>1",
                                       "zhan>1*77>1",
                                       "dead>77>1",
                                       "huwei>1*50,50>1",
                                       "getachieve>x>1",
                                       "move>2*7*3>1$daiji>3*2*7>1$updatenode>2,8,山地>1$move>2*8*3>1"};
    Play(client, Join(bad, "$") + "$tip>到此一游>1");
    EXPECT_EQ(client.Errors().size(), bad.size());
    // The tip stands behind all the bad actions, so seeing it proves that the queue was played to
    // its end. The three armies show that the refused initmap left the old board in place.
    EXPECT_TRUE(client.Shows("到此一游"));
    EXPECT_EQ(client.Count("ZhanqiArmyManager"), 3);
    EXPECT_FALSE(client.IsShown("zhedangg"));
}

TEST(WarChessStream, PlaysWalksGuardsAndEffectsToTheirEnd) {
    auto client = OnPlain(Player(), 12, 30);
    const std::string reinforcement = TestArmy{4, 11, 29, 2}.Text();
    // The new army stands in the far corner of a 12 by 30 board, so the view has to follow it for
    // its token to be on the screen.
    Play(client, "move>5*6*3>1$huwei>2*2,2>1$addarmy>" + reinforcement + ">1");
    EXPECT_EQ(TokenPlace(client, 3), (GridPos{5, 6}));
    // The guard has left 4,2 to stand on the cell of army 1, which it covers. huweiback below
    // sends it home.
    EXPECT_EQ(TokenPlace(client, 2), (GridPos{2, 2}));
    EXPECT_TRUE(ui::kScreen.Contains(ArmyOf(client, 4).manager->Bounds().Centre()));

    Play(client, "zhan>3*1>1$huweiback>2*4,2>1$addshiqi>4,2,10*0,0,5>1$dead>1>1$updatearmy>" +
                     maps::ArmiesText({kArmies[1], kArmies[2]}) + ">1");
    EXPECT_TRUE(client.Shows("兵力恢复10%"));
    EXPECT_EQ(TokenPlace(client, 2), (GridPos{4, 2}));
    // Army 1 is dead, and army 4 goes because the update does not list it. Army 1 was also the
    // selected one, so the selection has to be cleared with it.
    EXPECT_EQ(client.Count("ZhanqiArmyManager"), 2);
    EXPECT_EQ(BoardOf(client).state.currentarmy, nullptr);
    EXPECT_FALSE(client.IsShown("guangxiao") || client.IsShown("zhanlabel"));
}

TEST(WarChessStream, OnlyAGuardIsDrawnOutOfTheArmiesOrder) {
    auto client = OnPlain();
    Play(client, "move>5*6*3>1$huwei>1*4,2>1");
    // Texts come in drawing order. Army 1 guards the cell of army 2 and is drawn last, above it;
    // army 3 has moved too but keeps its place.
    EXPECT_THAT(client.Texts("pro"), ElementsAre("弓", "骑", "枪"));
    Play(client, "zhan>3*1>1$huweiback>1*2,2>1");
    TapCell(client, 4, 2);
    // Once the guard is back the order is by army again, and selecting army 2 does not lift it.
    EXPECT_THAT(client.Texts("pro"), ElementsAre("枪", "弓", "骑"));
}

TEST(WarChessStream, AnAnswerWaitsForAClosedGate) {
    auto client = OnPlain();
    client.Game().channel.isSending.Close();
    // chongfeng asks the client to decide for army 3. Play still returns while the gate is closed,
    // since an answer waiting to be sent does not keep the board busy.
    Play(client, "statuschange>>2$chongfeng>3*" + MapText(7, 11, kArmies) + ">1");
    EXPECT_THAT(client.Sent(), IsEmpty());
    EXPECT_FALSE(client.IsShown("uibtns") || client.IsShown("wayOut"));
    client.Game().channel.ReleaseGate();
    client.Wait(0.1);
    // Army 3 charges 3 cells, from 2,6 to 2,3, and strikes army 1 beside it.
    EXPECT_THAT(client.Sent(), ElementsAre(kWord + ",fanweiattack,2,3,1"));

    client.Tap("wayOut");
    client.Tap("ZhanqiChetui");
    EXPECT_TRUE(client.Game().screens.kwgame.IsShown());
}

TEST(WarChessStream, ADefeatOffersARewindOnlyWhileOneIsLeft) {
    auto client = OnPlain();
    // timeleapupdate leaves the board one rewind, so the defeat offers it, and declining the offer
    // closes the board.
    Play(client, "timeleapupdate>1*1;;>1$zhanqidefeat>>1");
    client.Tap("CloseHuisusure");
    client.Wait(0.1);
    EXPECT_FALSE(client.IsShown("zhanqi"));

    // Opened again without that update. The earlier rewind must not carry over, so the defeat is
    // announced and the board closes on its own.
    BoardOf(client).OpenZhanqi("zhanqidefeat>>1");
    client.WaitUntilShown("text:战斗失败");
    EXPECT_FALSE(client.IsShown("huisusure"));
    client.WaitUntil([&] { return !client.IsShown("zhanqi"); });
}

TEST(WarChessFight, ALearnerWatchesEveryFrameAndTheWinnerRecovers) {
    auto client = OnPlain(Player().Level(29));
    // Sent directly and not through Play, as the fight has to be seen while its first frame is up.
    BoardOf(client).GetActionList("beattackresult>" + FightText(100) + ">1");
    client.Wait(0.7);
    EXPECT_EQ(client.Text("hp"), "80/100");
    EXPECT_FALSE(client.IsShown("closexiangxifightbtn") || client.IsShown("rteam1shengfu") ||
                 client.IsShown("xiangxiinter"));
    client.Wait(4);
    EXPECT_THAT(client.Texts("hp"), ElementsAre("50/100", "50/100", "50/100", "20/100", "20/100", "20/100"));
    EXPECT_EQ(client.Text("rteam1shengfu") + client.Text("rteam2shengfu"), "胜负");
    // The losses are those of the side left with 20 of 100 troops: 3 * 80 = 240.
    EXPECT_EQ(client.Text("losses"), "折损兵力 240");
    client.Tap("closexiangxifightbtn");

    // With 0 in the troop fields, the fight must still play through to a result.
    BoardOf(client).GetActionList("beattackresult>" + FightText(0) + ">1");
    client.Wait(4);
    EXPECT_EQ(client.Text("rteam1shiqi"), "0/100");
}

TEST(LocalWarChess, DrivesTheScreen) {
    auto client = OnPlain();
    // Has to come before the rules are made, because their constructor already emits the opening
    // actions into the board.
    BoardOf(client).OpenZhanqi("");
    maps::Zhanqi rules([&](const std::string& actions) { BoardOf(client).GetActionList(actions); });
    for (int turn = 0; turn < 3; ++turn) {
        PlayOn(client);
        client.Tap("daijibtn");
        // Passes commands to the rules until none is left: what the rules emit is played on the
        // board, which may send the next answer. The OnPlain server adds nothing of its own.
        for (auto sent = client.Sent(); !sent.empty(); sent = client.Sent()) {
            rules.receiveMsgFromPlayer(sent.at(0));
            PlayOn(client);
        }
    }
    EXPECT_EQ(ArmyOf(client, 2).node->Distance(*ArmyOf(client, 1).node), 1);
    EXPECT_EQ(BoardOf(client).state.zhanqimap->ToStr(), rules.map.ToStr());
}

}  // namespace
}  // namespace kw::test
