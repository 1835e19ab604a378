#include "support/tour.h"

namespace kw::test {
namespace {

TOUR_FROM_LAUNCH(NewPlayer) {
    client.Launch();
    client.Wait(8);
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
    client.Remember(Player::Guest());
    client.Launch();
    client.Wait(8);
    client.Shot("start-notices");
    client.Tap("GonggaoBack");
    client.Tap("bindbtn");
    client.Shot("start-bind");
    client.Tap("BindIdBack");
    client.Tap("OnClickLogin");
    client.Shot("start-guest-warning");
}

}  // namespace
}  // namespace kw::test
