#pragma once

#include "core/widgets/cell.h"
#include "core/widgets/item_names.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace kw::core {

/// An item's picture in the frame of its grade, with a count in the corner.
class ItemIcon : public ui::Widget<ItemIcon, ui::Sprite> {
public:
    explicit ItemIcon(std::string name = "bg", float side = ui::theme::kCellSize);

    /// A count of 1 or less is left out.
    void UpdateShow(std::string_view itemName, std::string_view grade, int count = 1);

    ui::Sprite& icon;
    ui::Label& num;
};

/// An item's icon over its name; five fit across the screen.
class ItemCell : public ui::Widget<ItemCell, Cell> {
public:
    static constexpr float kWidth = 73;

    explicit ItemCell(std::string name = "ItemCell");

    void UpdateShow(std::string_view itemName, const ItemCaption& caption, int count = 1);

    ItemIcon& bg;
    ui::Label& itemname;
};

}  // namespace kw::core
