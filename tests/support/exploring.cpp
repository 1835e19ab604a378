/*
 * Drives the exploration map by taps: launch it from the line-up, step across it, and see a fight
 * through before stepping on.
 */
#include "support/exploring.h"

#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "ui/node.h"

namespace kw::test {

void LaunchMap(Client& client) {
    client.Game().screens.OpenLineUp("zhuxian");
    client.Tap("chuzhanbtn");
}

void Walk(Client& client, std::string_view steps) {
    for (const char step : steps) {
        // U presses up and to the right, R down and right, D down and left; any other letter acts
        // as L, up and left.
        const bool right = step == 'U' || step == 'R', down = step == 'R' || step == 'D';
        client.TapAt(client.Find("nodeInter").Bounds().Centre() + ui::Point{right ? 54.f : -54.f, down ? 36.f : -36.f});
        client.Wait(0.3);
    }
}

void WinMapFight(Client& client) {
    client.WaitUntilShown("wujianginfoframe");
    client.Tap("ZhandouWujiangManager#1");
    client.WaitUntilShown("zhandoumap");
}

}  // namespace kw::test
