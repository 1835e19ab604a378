#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

/// What leads out of the game: the link to the players' group, and the prompt to rate the game.
class OutsideLinks {
public:
    OutsideLinks(core::Game& game, ui::Node& layer);

    /// Asks for the group's address, and opens it in the browser if it is a web address.
    void GetJiaqunurl();

    /// The game never shows it by itself.
    ui::MessagePopup& pingjiaInter;

private:
    core::Game& game_;
};

}  // namespace kw::social
