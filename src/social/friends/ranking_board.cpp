/*
 * Parses a ranking, drops the player's old rows and puts his present one where its score belongs.
 */
#include "social/friends/ranking_board.h"

#include <algorithm>

#include "base/fields.h"
#include "base/text.h"

namespace kw::social {

RankingBoard::RankingBoard(std::string_view info, int most, std::optional<std::string_view> ownId)
    : own(Before(info, '|')) {
    const Fields parts(info, '|');
    for (int part = 1; part < parts.Count(); ++part) rows.emplace_back(parts.View(part));
    std::erase_if(rows, [&](const core::Paihang& row) { return row.id == ownId.value_or(own.id); });

    // The rows are taken to come in falling order. An own score of 80 among 90, 80 and 70 stops at
    // 70, so he ranks third, behind his equal.
    const auto lower = std::ranges::find_if(rows, [&](const core::Paihang& row) { return row.power < own.power; });
    own.rank = lower == rows.end() ? kUnranked : static_cast<int>(lower - rows.begin()) + 1;
    if (lower != rows.end()) rows.insert(lower, own);

    // Cut after the insertion, so own.rank may lie beyond the rows kept.
    if (std::ssize(rows) > most) rows.erase(rows.begin() + most, rows.end());
    for (int rank = 0; core::Paihang & row : rows) row.rank = ++rank;
}

std::string RankingBoard::OwnRankText() const { return own.rank == kUnranked ? "999+" : std::to_string(own.rank); }

}  // namespace kw::social
