/*
 * Ends the stay by asking the scene to reload, either when the disconnect tip is pressed or at
 * once. The tip itself holds the disconnected state, so there is no flag to keep in step.
 */
#include "core/shell/session.h"

#include "core/shell/modal_tip.h"
#include "ui/scene.h"

namespace kw::core {

Session::Session(ui::Scene& scene, ui::Node& layer, platform::Device& device)
    : identity(device),
      scene_(scene),
      DiaoxianTip(
          layer.Add<ModalTip>("DiaoxianTip", scene, "连接断开", "点击任意位置重新登录", [this] { BackMain(); })) {}

void Session::Diaoxian() { DiaoxianTip.Open("与服务器的连接已断开"); }

bool Session::IsDisconnected() const { return DiaoxianTip.IsShown(); }

void Session::BackMain() { scene_.RequestReload(); }

void Session::LoginOut() {
    // Forgetting comes before the request to reload, so the fresh scene starts without the old
    // identity.
    identity.Forget();
    BackMain();
}

}  // namespace kw::core
