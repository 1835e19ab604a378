/*
 * Tours of the ranking, event and betting screens, each played by a default Player(). A tap names
 * a control or, after "text:", the label on it, and Shot hands the screen reached so far to the
 * gallery test under the given name. The steps build on each other: a tap needs the page that the
 * taps before it left open, so moving one changes the later pictures.
 */
#include "core/shell/navigator.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Rankings, Player()) {
    client.Tap("Paihang");
    client.Shot("rankings");
    client.Tap("Onclickjindubang");
    client.Tap("OnClickNvwarank");
    client.Shot("rankings-realm");
    client.Tap("OnClicklianmengbang");
    client.Tap("OnClickLianmengPower");
    client.Shot("rankings-alliances");
}

TOUR(Events, Player()) {
    client.Tap("Huodong");
    client.Shot("events");
    client.Tap("text:充值回馈");
    client.Shot("events-recharge");
    client.Tap("Get#1");
    client.Tap("text:群英会");
    client.Shot("events-description");
    client.Tap("text:每日签到");
    client.Shot("events-sign-in");
    client.Tap("Quit");
    client.Tap("Huodong");
    client.Tap("text:汉室宝藏");
    // One picture follows all three taps, so it shows the treasure page after the last chest and
    // not the outcome of each.
    for (const char* chest : {"HanshibaoxiangPref#1", "HanshibaoxiangPref#8", "HanshibaoxiangPref#12"})
        client.Tap(chest);
    client.Shot("events-treasure");
}

TOUR(Betting, Player()) {
    client.Tap("chuzhengbtn");
    client.Tap("OpenXianshihuodong");
    client.Shot("betting-entry");
    client.Tap("Jingcai");
    client.Tap("ChangeChoosevic");
    client.Shot("betting");
    client.Tap("OnClickQingbao1");
    client.Shot("betting-intelligence");
    client.Tap("ShowSkill2");
    client.Shot("betting-skill");
    client.Tap("CloseDesc");
    client.Tap("QingbaoBack");
    client.Tap("YazhuSure");
    client.Shot("betting-placed");
}

}  // namespace
}  // namespace kw::test
