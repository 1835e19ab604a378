#pragma once

#include "core/widgets/cell.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace kw::core {

struct Wujiang;

/// A profession's character on its coloured disc, 21 across.
class ProfessionBadge : public ui::Widget<ProfessionBadge, ui::Sprite> {
public:
    explicit ProfessionBadge(std::string name = "probg", std::string labelName = "pro");

    /// An empty profession hides the badge.
    void UpdateShow(std::string_view profession);

    ui::Label& pro;
};

/// A square head-and-shoulders picture in a frame of the general's grade, with his profession in the corner.
class Portrait : public ui::Widget<Portrait, Cell> {
public:
    explicit Portrait(std::string name, float side = ui::theme::kCellSize);

    /// The figure is a general's name or an icon's. Without a grade the frame is gold.
    void UpdateShow(std::string_view figure, std::string_view profession = "", std::string_view grade = "");
    void UpdateShow(const Wujiang& general);

    ui::Sprite& wjicon;
    /// White, so that it takes any tint.
    ui::Sprite& frame;
    ProfessionBadge& probg;
};

}  // namespace kw::core
