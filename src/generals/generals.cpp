#include "generals/generals.h"

#include "generals/equipment/equip_desc_manager.h"
#include "generals/equipment/equipment_tab.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/roster/roster.h"
#include "generals/souls/souls.h"

namespace kw::generals {

Generals::Generals(core::Game& game)
    : screen(std::make_unique<MyWujiangsManager>(game)),
      roster(std::make_unique<Roster>(game, *screen)),
      souls(std::make_unique<Souls>(game, *screen)),
      equipDetails(std::make_unique<EquipDescManager>(game)),
      equipment(std::make_unique<EquipmentTab>(game, *screen, *equipDetails)) {}

Generals::~Generals() = default;

}  // namespace kw::generals
