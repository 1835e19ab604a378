#include "generals/generals.h"

#include "generals/roster/my_wujiangs_manager.h"

namespace kw::generals {

Generals::Generals(core::Game& game) : screen(std::make_unique<MyWujiangsManager>(game)) {}

Generals::~Generals() = default;

}  // namespace kw::generals
