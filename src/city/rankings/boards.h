#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/paihang.h"

namespace kw::city {

/// Whose rows a board lists, which decides how they are named.
enum class Owner { Player, General, Alliance };
/// Where the player's row goes among equal scores.
enum class Tie { BeforeLastRow, LowerDetail, LowerTime };
enum class BoardGroup { Power, Progress, Coop, Alliance };

/// One of the server's rankings.
struct Board {
    BoardGroup group;
    /// The name of its button, and the command that it sends.
    const char* button;
    std::string_view word, title;
    Owner owner;
    Tie tie;
    int rowsShown;
    std::string_view caption;
    std::string (*rowScore)(int);
    std::string (*ownScore)(int) = rowScore;
};

std::span<const Board> Boards();

/// A board's rows, numbered, with the player's own among them if it earns a place.
struct Standings {
    static constexpr int kUnplaced = 999;

    /// From the player's own row and then the board's, joined by '|'.
    Standings(std::string_view info, const Board& board);

    std::shared_ptr<core::Paihang> own;
    /// Only as many as the board shows.
    Records<core::Paihang> rows;
};

// Scores that read as stages.
std::string GetPaihangXieli(int p);
std::string GetPaihangLianmengbagua(int p);
std::string GetPaihangLianmengyuanzheng(int p);

/// The grade whose colour an alliance of that tier wears; empty for any other tier.
std::string_view TierGrade(int tier);

}  // namespace kw::city
