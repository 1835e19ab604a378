#pragma once

#include <string_view>

#include "ui/node.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

class MyWujiangsManager;

/// Applies a reply's changed souls and generals, and looks the selected ones up again. False when the general is gone.
bool ApplySoulChanges(core::Game& game, MyWujiangsManager& screen, std::string_view souls, std::string_view generals);
/// Sends the word with the selected soul's record id and then the arguments, unless the soul is gone.
void SendForSelectedSoul(core::Game& game, MyWujiangsManager& screen, std::string_view word,
                         std::string_view arguments = {});
/// Any reply may remove the soul that a panel works on: while the panel is shown, `close` is then called.
void CloseWithSelectedSoul(ui::Node& panel, MyWujiangsManager& screen, ui::Action close);
/// Makes a pop-up guard the game's buttons, and close with the soul page.
void AttachToSoulPage(ui::Node& popup, core::Game& game, MyWujiangsManager& screen);

}  // namespace kw::generals
