/*
 * Tours of recruiting, the roll call and the talents. What the player owns at the start decides
 * which path a tap takes, so the stocks given to Player are part of the script. The drawn cards
 * cover the page, and a tap on zhaomuInter puts them away before another pool can be chosen.
 */
#include "support/tour.h"

namespace kw::test {
namespace {

// The 24 jiangyin are meant to run short: the second ten-draw in the souls pool opens the window
// for buying more. A larger stock would give another draw and no "recruit-buy" picture.
TOUR(RecruitPools, Player().Resource("jiangyin", 24).Item("初始", 0)) {
    client.Tap("zhaomubtn");
    client.Shot("recruit-limited");
    client.Tap("UseJiangyin");
    client.Wait(1);
    client.Shot("recruit-one");
    client.Tap("zhaomuInter");
    client.Tap("KachiPref#1");
    client.Tap("ChangexinrenXuyuan1");
    client.Shot("recruit-wish-pool");
    client.Tap("XinrenXuyuanQueren");
    client.Tap("KachiPref#2");
    client.Tap("KachiPref#3");
    client.Shot("recruit-seals");
    client.Tap("UseJiangyin10");
    // Caught in flight after 0.25 seconds; one second later, at 1.25, the ten cards lie in place
    // for the next picture.
    client.Wait(0.25);
    client.Shot("recruit-flying");
    client.Wait(1);
    client.Shot("recruit-ten");
    client.Tap("zhaomuInter");
    client.Tap("KachiPref#4");
    client.Shot("recruit-tallies");
    // Both sizes of draw are played without a picture. Each round puts its cards away, so that the
    // next tap reaches the pool.
    for (const char* draw : {"UseJiangyin", "UseJiangyin10"}) {
        client.Tap(draw);
        client.Wait(1);
        client.Tap("zhaomuInter");
    }
    client.Tap("KachiPref#5");
    client.Shot("recruit-souls");
    client.Tap("UseJiangyin10");
    client.Wait(1);
    client.Shot("recruit-ten-souls");
    client.Tap("zhaomuInter");
    client.Tap("UseJiangyin10");
    client.Shot("recruit-buy");
    client.Tap("CloseBuyjiangyinInter");
    client.Tap("KachiPref#6");
    client.Shot("recruit-faction");
    client.Tap("Fanhui");
    client.Tap("OpenMenu");
    client.Shot("recruit-menu");
    client.Tap("OnClickXuyuanzhaomu");
    client.Shot("recruit-wish");
    client.Tap("ChangeXuyuan1");
    // The seal page is reached through the menu, so the wish page is left first.
    for (const char* button : {"Fanhui", "OpenMenu", "OnClickJiangyinFanhun"}) client.Tap(button);
    client.Shot("recruit-seal-page");
}

TOUR(RecruitRollCall, Player()) {
    client.Tap("Dianjiang");
    // A very short wait, so the picture shows the page just after it opens, before the wheel is
    // touched.
    client.Wait(0.06);
    client.Shot("roll-call");
    client.Tap("wheel");
    // The time the wheel takes is not fixed here; the tour goes on when the first prize appears.
    client.WaitUntilShown("DianjiangSuipianPref");
    client.Shot("roll-call-prizes");
}

TOUR(RecruitTalents, Player().Item("骑主角", 0)) {
    client.Tap("tianfubtn");
    client.Shot("talents");
    client.Tap("TianfuTreeNode#3");
    client.Shot("talent-skill");
    // Closes the description after the level-up, since the buttons of the tree lie behind it.
    for (const char* button : {"Nodelevelup", "CloseTianfuDescInter", "checkboxbg"}) client.Tap(button);
    client.Tap("OnClickQiangnPro");
    client.Shot("talents-spear");
    client.Tap("TianfuTreeNode#4");
    client.Shot("talent-details");
    client.Tap("CloseTianfuDescInter");
    client.Tap("zhuanzhibtn");
    client.Shot("talents-changed");
}

// Starts without the item 骑主角, so that the tap on OnClickQiPro is the one that unlocks the tree in
// the picture.
TOUR(RecruitProfession, Player().Item("骑主角", 0)) {
    client.Tap("tianfubtn");
    client.Tap("OnClickQiPro");
    client.Shot("talents-unlocked");
}

}  // namespace
}  // namespace kw::test
