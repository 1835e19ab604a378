/*
 * Pictures the arena's pages, a match from its search to its result, and a friendly spar. The
 * match tours depend on time as well as taps, so they wait for screens to appear.
 */
#include "drive/driver.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(ArenaPages, Player()) {
    client.Tap("OnClickJingji");
    client.Shot("arena");
    client.Tap("OnClickRank");
    client.Shot("arena-ranking");
    client.Tap("RankBack");
    client.Tap("OnClickZhanbao");
    client.Shot("arena-reports");
    client.Tap("RankBack");
    client.Tap("OpenPvpJhtzInter");
    client.Shot("arena-tuning-list");
    client.Tap("MyWujiangPref#1");
    client.Tap("text:盘古");
    client.Tap("AddMaxPoint");
    client.Shot("arena-tuning");
}

TOUR(ArenaRoom, Player()) {
    client.Tap("OnClickJingji");
    client.Tap("matchorcancel");
    client.Wait(0.8);
    client.Shot("arena-matching");
    client.WaitUntilShown("banpickInter");
    // Three picks, with a pause after each so that the next turn can begin. The picture shows the
    // second, before it is confirmed.
    for (int turn = 0; turn < 3; ++turn) {
        client.Tap("MyWujiangPref#1");
        if (turn == 1) client.Shot("arena-pick");
        client.Tap("surebtn");
        client.Wait(1.1);
    }
    client.Tap("PvpBpPref#6");
    client.Shot("arena-ban");
    client.Tap("surebtn");
    client.WaitUntilShown("zhandouresult", 120);
    client.Shot("arena-series");
}

TOUR(Spar, Player()) {
    client.Tap("OpenFriend");
    client.Tap("PlayerFrame");
    // Tapped without the usual follow-up, so the picture can be taken before banpickInter opens.
    client.TapOnly("yaoqingqiecuo");
    client.Driver().Deliver(std::chrono::seconds(5));
    client.Shot("arena-spar");
    client.WaitUntilShown("banpickInter");
}

}  // namespace
}  // namespace kw::test
