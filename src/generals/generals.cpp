/*
 * Builds the generals' screens in one place, handing the shared screen and details panel to the
 * parts that need them.
 */
#include "generals/generals.h"

#include "generals/equipment/equip_desc_manager.h"
#include "generals/equipment/equipment_tab.h"
#include "generals/recruiting/zhaomu_manager.h"
#include "generals/roll_call/roll_call.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/roster/roster.h"
#include "generals/souls/souls.h"
#include "generals/talents/tianfu_tree_manager.h"

namespace kw::generals {

// Members are built in the order of their declaration, so `*screen` and `*equipDetails` already
// exist when later parts take references to them.
Generals::Generals(core::Game& game)
    : screen(std::make_unique<MyWujiangsManager>(game)),
      roster(std::make_unique<Roster>(game, *screen)),
      souls(std::make_unique<Souls>(game, *screen)),
      equipDetails(std::make_unique<EquipDescManager>(game)),
      equipment(std::make_unique<EquipmentTab>(game, *screen, *equipDetails)),
      talents(std::make_unique<TianfuTreeManager>(game)),
      recruiting(std::make_unique<ZhaomuManager>(game)),
      rollCall(std::make_unique<RollCall>(game)) {}

// Defined here because deleting through the unique_ptrs needs the complete types, which the header
// merely declares.
Generals::~Generals() = default;

}  // namespace kw::generals
