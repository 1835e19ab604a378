#include "generals/souls/souls.h"

#include "generals/souls/jianghun_info_manager.h"
#include "generals/souls/yuanpei_duanhun_manager.h"

namespace kw::generals {

Souls::Souls(core::Game& game, MyWujiangsManager&)
    : info(std::make_unique<JianghunInfoManager>(game)), effectItems(std::make_unique<YuanpeiDuanhunManager>(game)) {}

Souls::~Souls() = default;

}  // namespace kw::generals
