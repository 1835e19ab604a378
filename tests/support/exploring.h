#pragma once

#include <string_view>

#include "support/client.h"

namespace kw::test {

/// Launches the default team onto the sandbox's exploration map.
void LaunchMap(Client& client);

/// One step per letter, "U", "R", "D" or "L", each by a press in its quarter of the map.
void Walk(Client& client, std::string_view steps);

/// Wins the sample battle that has just opened, and waits until the map shows again.
void WinMapFight(Client& client);

}  // namespace kw::test
