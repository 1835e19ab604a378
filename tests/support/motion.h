#pragma once

#include <functional>
#include <string>

#include "support/client.h"

namespace kw::test {

/// A square board strewn with rough ground, with ten armies along its lower edge and ten along its upper.
std::string WarChessBoard(int side);

/// Opens a battle in which ten figures with buffs strike at each other, and gives the step that starts the blows
/// again once they have all been shown.
std::function<void()> StartMelee(Client& client);

/// Opens a 20 × 20 war-chess board, and gives the step that sends an army walking to and fro whenever it stands.
std::function<void()> StartWalking(Client& client);

}  // namespace kw::test
