/*
 * Plays through war-chess boards and their menus and takes a picture at each stop. The first tour
 * runs one board from its opening dialogue to a defeat, the second shows a guest's board, and the
 * third goes through volumes, chapters and rewards. PlayOn carries the play forward between taps,
 * and the next tap relies on the board it leaves.
 */
#include "support/tour.h"
#include "support/war_chess.h"

namespace kw::test {
namespace {

// Plays on until the target comes up, then waits so that the picture falls at a chosen moment; 0
// seconds adds no delay.
void Shoot(Visitor& client, std::string_view target, double afterSeconds, std::string_view name) {
    PlayOn(client, target);
    client.Wait(afterSeconds);
    client.Shot(name);
}

TOUR(WarChessBoard, Player()) {
    client.Features().maps.warChess->mainLine.OpenZhanqiZhuxian();
    client.Shot("warchess-main-line");
    client.Tap("OnClickZhanqiZhuxianZhang");
    client.Tap("chuzhanbtn");
    Shoot(client, "diainter", 1, "warchess-dialogue");
    Shoot(client, "targetarrow", 0.2, "warchess-target");
    Shoot(client, "shenglitiaojiantag", 0.6, "warchess-condition");
    PlayOn(client);
    TapCell(client, 3, 5);
    client.Shot("warchess-board");
    client.Tap("OnClickZhanqiShezhi");
    client.Shot("warchess-settings");
    client.Tap("CloseZhanqiShezhi");
    client.Tap("TurnOver");
    Shoot(client, "zhandouresultInter", 1.5, "warchess-fight");
    PlayOn(client);
    // The cell is read from the live board, because armies may have moved during the turn, and
    // copied, so it still holds for the tap after the picture. The list must have at least one
    // army for back().
    const maps::GridPos vanguard = BoardOf(client).state.zhanqimap->armys.back()->pos;
    client.Shot("warchess-second-turn");
    TapCell(client, vanguard.x, vanguard.y);
    client.Shot("warchess-preview");
    client.Tap("CancelAttack");
    client.Tap("OpenHuisu");
    client.Shot("warchess-rewind");
    client.Tap("Huisu");
    PlayOn(client);

    // Four actions joined by $, each with three parts split by >, the middle one empty in the last
    // two. The pictures below follow the same order: achievement, stars, attack, defeat. In this
    // way the tour reaches these screens without having to play for them.
    BoardOf(client).GetActionList(
        "getachieve>身先士卒_用主将所在的队伍击退敌将_1_宝石x20>1$starnum>2*8*0*turn>1$beattack>>1$zhanqidefeat>>1");
    Shoot(client, "centershowcj", 1, "warchess-achievement");
    Shoot(client, "centershowstarnum", 1, "warchess-stars");
    Shoot(client, "huifanginter", 0, "warchess-under-attack");
    client.Tap("CloseHuifangInter");
    Shoot(client, "huisusure", 2, "warchess-defeat");
}

TOUR(FirstBoard, Player::Guest().Name("少侠")) {
    client.Features().maps.warChess->mainLine.OpenZhanqiZhuxian();
    client.Tap("OnClickZhanqiZhuxianZhang");
    client.Tap("chuzhanbtn");
    PlayOn(client);
    client.Shot("warchess-first-board");
}

TOUR(HeroStories, Player()) {
    client.Tap("OpenZhanqiYXZ");
    client.Shot("warchess-volumes");
    client.Tap("ZhanqiYXZPianPref");
    client.Tap("OnClickYXZHard");
    client.Shot("warchess-hard");
    client.Tap("YXZBack");
    client.Tap("ZhanqiYXZPianPref#1");
    client.Shot("warchess-chapters");
    client.Tap("OnClickJiangliYulan");
    client.Shot("warchess-tiers");
    client.Tap("lingqubtn");
    client.Wait(3);
    client.Tap("CloseJLYL");
    client.Tap("ZhanqiYXZZhangPref#3");
    client.Shot("warchess-chapter");
    client.Tap("OpenZhanqiYXZZhangChengjiu");
    client.Shot("warchess-achievements");
    client.Tap("zhanqizhangcjgrid");
    client.Tap("OnClickYXZSaodang");
    client.Shot("warchess-sweep");
    client.Tap("CloseSaodang");
    client.Tap("EnterZhanqiYXZChuzhan");
    client.Tap("dituxiangqing");
    client.Shot("warchess-small-map");
}

}  // namespace
}  // namespace kw::test
