#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}
namespace kw::maps {
class MainLinePanel;
}
namespace kw::battle {
class ChuzhanzhunbeiManager;
}

namespace kw::story {

/// The opening (kaichang) of a device's first run: the premise types itself out, and a press starts the first battle.
class KaichangBeijingManager {
public:
    KaichangBeijingManager(core::Game& game, maps::MainLinePanel& mainLine, battle::ChuzhanzhunbeiManager& lineUp);

    void Bofang();

private:
    void Update();
    void BobHint(float seconds);

    core::Game& game_;
    maps::MainLinePanel& mainLine_;
    battle::ChuzhanzhunbeiManager& lineUp_;
    ui::Panel& kaichangbgInter;
    ui::Label& bgl;
    ui::Label& tapg;
    float timer = 0;
    bool isup = true;
};

}  // namespace kw::story
