#pragma once

#include "base/signal.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::generals {

class MyWujiangsManager;

/// Raising the selected general's special skill with his fragments, and recycling those left over at its last stage.
class Promotion {
public:
    Promotion(core::Game& game, MyWujiangsManager& screen);

    void Jinsheng();
    void OpenJinshengdesc();

    /// The server has answered a promotion, and the selected general is up to date.
    Signal<> promoted;

private:
    void Huishoujiyi();
    void OnPromoted(const core::Reply& reply);

    core::Game& game_;
    MyWujiangsManager& screen_;
    ui::MessagePopup& huishoujiyi;
    ui::MessagePopup& jinshengdesc;
};

}  // namespace kw::generals
