#pragma once

#include "core/shell/identity.h"
#include "ui/fwd.h"

namespace kw::core {

class ModalTip;

/// The player's stay on a server, and the ways in which it ends. Each leads to a fresh scene.
class Session {
public:
    Session(ui::Scene& scene, ui::Node& layer, platform::Device& device);

    /// Shows the disconnect tip; the next press goes back to the start.
    void Diaoxian();
    bool IsDisconnected() const;

    /// Reloads the scene at the end of the frame.
    void BackMain();
    /// Forgets the guest id, the account and the server, then reloads.
    void LoginOut();

    Identity identity;

private:
    ui::Scene& scene_;
    ModalTip& DiaoxianTip;
};

}  // namespace kw::core
