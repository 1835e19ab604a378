#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class LianmengManager;

/// The tab that leads to the three seasonal activities, with their first-entry questions and difficulties.
class ActivitiesTab {
public:
    ActivitiesTab(core::Game& game, LianmengManager& manager);

private:
    struct Activity;

    void AddExpedition(ui::Column& cards);
    void AddBagua(ui::Column& cards);
    void AddConquest(ui::Column& cards);
    /// Adds the buttons and pop-ups that the expedition and the conquest have in common.
    void AddEntry(ui::Node& buttons, const Activity& activity);
    void AddDifficulty(ui::Node& buttons, const Activity& activity);

    core::Game& game_;
    ui::Page& lianmengmain;
};

}  // namespace kw::social
