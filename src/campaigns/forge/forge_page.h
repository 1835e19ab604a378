#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {
class EquipDescManager;
}

namespace kw::campaigns {

class RecipeList;

/// The city's forge. It also shows what was forged in the conquest base.
class ForgePage {
public:
    ForgePage(core::Game& game, generals::EquipDescManager& details);

    void OpenDuanzao();

private:
    void CloseDuanzao();

    core::Game& game_;
    ui::Page& duanzao;
    RecipeList& recipes_;
};

}  // namespace kw::campaigns
