/*
 * Tours of everything before the hub: the opening, the choice of server, login, notices and tips.
 * They begin with TOUR_FROM_LAUNCH and launch the client themselves, which leaves room to set what
 * the device remembers beforehand. After the launch each lets the opening pass before it taps.
 */
#include "core/shell/tips.h"
#include "support/tour.h"

namespace kw::test {
namespace {

// Waits on the stage itself and not for a fixed time, so a longer or shorter opening does not
// break the tours.
void WaitForDawn(Client& client) {
    client.WaitUntil([&] { return !client.IsShown("stage"); });
}

TOUR_FROM_LAUNCH(NewPlayer) {
    client.Launch();
    // Two seconds in, the opening is still running; the wait for its end comes after the picture.
    client.Wait(2);
    client.Shot("start-opening");
    WaitForDawn(client);
    client.Shot("start-server");
    client.Tap("getslistbtn");
    client.Shot("start-server-list");
    client.Tap("ServerListPref#1");
    client.Tap("OnClickStartGame");
    client.Shot("start-login");
    client.Tap("OnClickGameIntroduce");
    client.Shot("start-introduction");
    client.Tap("GameIntroduceBack");
    client.Tap("ChangeId");
    client.Type("loginidinput", "13800000000");
    client.Type("loginpswinput", "secret");
    client.Shot("start-account");
    client.Tap("ChangeIdBack");
    client.Tap("OnClickLogin");
    client.Shot("start-role");
}

TOUR_FROM_LAUNCH(ReturningGuest) {
    // Must come before Launch, which reads what is remembered. With a guest stored, the start
    // shows the notices and the offer to bind an account.
    client.Remember(Player::Guest());
    client.Launch();
    WaitForDawn(client);
    client.Shot("start-notices");
    client.Tap("GonggaoBack");
    client.Tap("bindbtn");
    client.Shot("start-bind");
    client.Tap("BindIdBack");
    client.Tap("OnClickLogin");
    client.Shot("start-guest-warning");
}

TOUR_FROM_LAUNCH(Tips) {
    client.Remember(Player());
    client.Launch();
    WaitForDawn(client);
    client.Tap("GonggaoBack");
    core::Tips& tips = client.Game().tips;
    // The picture below falls 15 seconds after this tip and one second after the two that follow
    // it, because each kind of tip runs at its own pace.
    tips.AddSys("云中子龙在招募中获得了[FFD600]赵云[-]", "yellow");
    client.Wait(14);
    tips.Add("建议清理将魂背包，超过2000个将魂将无法再获得将魂！");
    tips.AddFloating("粮草不足");
    client.Wait(1);
    client.Shot("tips-passing");

    // Gives the tips above time to move on before the large one opens.
    client.Wait(2);
    tips.OpenBigTip("通关「黄巾之乱」全部章节，并取得至少二十颗星后解锁。");
    tips.Add("宝石不足");
    client.Wait(1);
    client.Shot("tips-large");
    client.Tap("CloseBigTip");

    client.Wait(2);
    // Leaves init unanswered, so the client stays on the entering screen after LogIn. With a
    // normal answer it would go on into the game, and that picture would be missed.
    client.Server().Once("init", sandbox::Reply::Silence());
    client.LogIn();
    client.Shot("start-entering");
    // The connection breaks while the client still waits for init, which brings up the notice.
    client.DropConnection();
    client.Shot("tips-disconnected");
}

}  // namespace
}  // namespace kw::test
