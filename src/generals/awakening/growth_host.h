#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

class GrowthHeading;
class MaterialNeed;
class MaterialPair;
class MyWujiangsManager;
class PanelSwitch;
class PayRow;

/// What each panel of the awakening tab is built on.
struct GrowthHost {
    core::Game& game;
    MyWujiangsManager& screen;
    PanelSwitch& panels;
};

}  // namespace kw::generals
