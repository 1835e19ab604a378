#pragma once

#include "core/widgets/item_cell.h"

namespace kw::city {

/// A prize that comes as "name" + 'x' + "count": a day of the sign-in, or what a chest held.
class PrizeCell : public ui::Widget<PrizeCell, core::Cell> {
public:
    explicit PrizeCell(std::string name);

    /// Any other form of text leaves the cell as it was.
    void ShowPrize(std::string_view nr);

protected:
    ui::Node& neirong;

private:
    core::ItemIcon& icon_;
    ui::Label& neirongname;
    ui::Label& neirongnum;
};

}  // namespace kw::city
