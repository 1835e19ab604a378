/*
 * Owns the parts of the generals' screens and keeps them alive together. The parts are
 * forward-declared, so code that includes this header must also include a part's own header to use
 * it.
 */
#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::generals {

class EquipDescManager;
class EquipmentTab;
class MyWujiangsManager;
class RollCall;
class TianfuTreeManager;
class ZhaomuManager;
struct Roster;
struct Souls;

/// The generals' screens: roster, growth, souls, equipment, talents and recruiting.
struct Generals {
    explicit Generals(core::Game& game);
    ~Generals();

    // Comes first because the roster, souls and equipment are built with a reference to it.
    // Destruction runs in reverse, so it also outlives them.
    const std::unique_ptr<MyWujiangsManager> screen;       // generals/roster/my_wujiangs_manager.h
    const std::unique_ptr<Roster> roster;                  // generals/roster/roster.h
    const std::unique_ptr<Souls> souls;                    // generals/souls/souls.h
    // Must stay above `equipment`, which keeps a reference to this panel.
    const std::unique_ptr<EquipDescManager> equipDetails;  // generals/equipment/equip_desc_manager.h
    const std::unique_ptr<EquipmentTab> equipment;         // generals/equipment/equipment_tab.h
    const std::unique_ptr<TianfuTreeManager> talents;      // generals/talents/tianfu_tree_manager.h
    const std::unique_ptr<ZhaomuManager> recruiting;       // generals/recruiting/zhaomu_manager.h
    const std::unique_ptr<RollCall> rollCall;              // generals/roll_call/roll_call.h
};

}  // namespace kw::generals
