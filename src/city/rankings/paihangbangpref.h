#pragma once

#include "city/rankings/boards.h"
#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::city {

/// One row of a board: its place, its owner and its score.
class Paihangbangpref : public ui::ListRow {
public:
    explicit Paihangbangpref(const Board& board);

    void UpdateShow(std::shared_ptr<core::Paihang> row);

    std::shared_ptr<core::Paihang> ph;

private:
    const Board& board_;
    ui::Stack& medal_;
    ui::Label& rank;
    ui::Sprite& face_;
    ui::Column& texts_;
    ui::Label& pname;
    ui::Row& time;
    ui::Label& timel;
    ui::Label& tip1;
    ui::Sprite& star;
    ui::Label& tip2;
};

/// Writes the owner's name as that board does; a player's level is left to the caller.
void ShowOwner(ui::Label& label, const core::Paihang& row, const Board& board, std::string_view playerSuffix = "");

}  // namespace kw::city
