#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class ChooseLianmengPref;
class LianmengManager;

/// The choice of what to assault: a boss while the alliance has no stronghold, afterwards another alliance's city.
class WarTargetPanel {
public:
    WarTargetPanel(core::Game& game, LianmengManager& manager);

private:
    void HandleReplies();
    void UpdateChooseEnemy(std::string_view text);
    void OpenChooseEnemy();

    core::Game& game_;
    LianmengManager& manager_;
    ui::Page& lianmengchooseenemy;
    ui::Column &xuanzhanboss, &xuanzhanchengchi;
    ui::List<ChooseLianmengPref>& enemylianmengGrid;
};

}  // namespace kw::social
