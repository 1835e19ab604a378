#pragma once

#include <deque>
#include <string_view>

#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {
struct Game;
}
namespace kw::city {
class KWGameMainTectShow;
}

namespace kw::story {

/// Tells a beginner's story line by line in the hub, then moves it on or reveals the button that comes next.
class Narration {
public:
    Narration(core::Game& game, city::KWGameMainTectShow& buttons, ui::Node& juexingbtn);

    /// Queues the lines of the player's present step.
    void YindaoSwitch();
    /// Shows a button by fading it in.
    void ZhujianShow(ui::Node& button);

private:
    void PangbaiAdd(std::string_view s);
    void Pace(float seconds);
    void ShowPangbai();
    void MoveOn();

    core::Game& game_;
    city::KWGameMainTectShow& buttons_;
    ui::Node& juexingbtn;
    ui::Column& pangbaitable;
    /// The lines that have yet to be shown.
    std::deque<std::string_view> pangbais;
    float pangbaitimer = 0;
    bool pangbaishowing = false;
    ui::Node* zhujianshowg = nullptr;
};

}  // namespace kw::story
