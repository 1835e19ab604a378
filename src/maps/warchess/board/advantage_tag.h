#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::maps {

/// Says whether a side's profession beats the other's, with an arrow up or down.
class AdvantageTag : public ui::Widget<AdvantageTag> {
public:
    /// The side, "team1" say, starts the names of its nodes.
    explicit AdvantageTag(const std::string& side);

    void UpdateShow(std::string_view pro, std::string_view against);

private:
    ui::Sprite& youshiorlieshibg;
    ui::Label& youshiorlieshi;
};

}  // namespace kw::maps
