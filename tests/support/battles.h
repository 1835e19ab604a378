#pragma once

#include <string>
#include <string_view>

#include "support/client.h"

namespace kw::test {

/// The text with every ${…} of the sandbox filled in, for the player who is logged in.
std::string Sample(Client& client, std::string_view text);

/// A battle unit of that name and profession, with 1000 troops and no skills.
std::string Named(int team, int position, std::string_view name, std::string_view profession);

/// Opens the battle screen in place of the city, as a launch does. Both texts may hold ${…}.
void OpenBattle(Client& client, std::string_view startText, std::string_view actions);
void OpenReplay(Client& client, std::string_view startText, std::string_view actions);

/// Taps the figure that stands at that position.
void TapFigure(Client& client, int position);

}  // namespace kw::test
