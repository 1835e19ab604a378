#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

class MyWujiangsManager;
class SoulPage;

/// The soul page's two buttons that act on all six slots, and their badges.
class OneClickTools {
public:
    OneClickTools(core::Game& game, MyWujiangsManager& screen, SoulPage& page);

    /// Asks for the generals' weights; the reply makes the choice and sends it.
    void YijianEquipJianghunStart();
    void YijianQianghua();

    ui::Button& strengthenAll;
    ui::Button& equipAll;

private:
    void YijianEquipJianghun();
    void UpdateBadges();

    core::Game& game_;
    MyWujiangsManager& screen_;
    ui::Badge& yijianqianghuatanhao;
    ui::Badge& yijianequipjianghuntanhao;
};

}  // namespace kw::generals
