#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/paihang.h"

namespace kw::social {

/// A ranking, "own row|row|row…", with the player's row moved to where his present score puts it.
struct RankingBoard {
    /// The rank of a player whose score is above nobody's on the board.
    static constexpr int kUnranked = 999;

    /// Keeps the first `most` rows. Rows of `ownId`, by default that of the own row, are the player's stale ones.
    RankingBoard(std::string_view info, int most, std::optional<std::string_view> ownId = {});

    /// "12", or "999+".
    std::string OwnRankText() const;

    core::Paihang own;
    std::vector<core::Paihang> rows;
};

}  // namespace kw::social
