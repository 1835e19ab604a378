#pragma once

#include "ui/widgets/sprite.h"

namespace kw::social {

/// A player's whole figure, drawn from his name as his portrait is.
class PlayerFigure : public ui::Widget<PlayerFigure, ui::FrameAnimation> {
public:
    /// Stands with its feet at that point of the parent.
    PlayerFigure(ui::Point feet, float scale);

    void UpdateShow(std::string_view playerName);
};

}  // namespace kw::social
