#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

class Jianghuntexiaofuyupref;
class MyWujiangsManager;
class SoulWorkshop;

/// The list of the held effect items that fit the selected soul's slot; a tap grants one.
class EffectGrantPanel {
public:
    EffectGrantPanel(core::Game& game, MyWujiangsManager& screen, SoulWorkshop& workshop);

    /// Asks for the catalogue of effects, whose reply opens the list.
    void OnClickFuyutexiao();
    void CloseFuyuTexiaoInter();

private:
    void OpenFuyuTexiao();

    core::Game& game_;
    MyWujiangsManager& screen_;
    ui::Popup& fuyutexiaointer;
    ui::List<Jianghuntexiaofuyupref>& fuyutexiaogrid;
};

}  // namespace kw::generals
