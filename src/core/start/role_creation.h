#pragma once

#include "ui/fwd.h"

namespace kw::core {

class GameEntry;
struct Game;

/// A new player names the role. The two questions before that step exist, but the game opens past them.
class RoleCreation {
public:
    RoleCreation(ui::Node& parent, Game& game, GameEntry& entry);

    void EnterCreate();

private:
    void OnClickSuijiName();
    void CreateSure();

    Game& game_;
    ui::Popup& createInter;
    ui::Column& qa1;
    ui::Column& qa2;
    ui::Column& qa3;
    ui::Row& nameRow_;
    ui::InputField& createinput;
    /// From 1; 0 is not answered.
    int qa1choose = 0, qa2choose = 0;
};

}  // namespace kw::core
