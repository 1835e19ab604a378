#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::generals {

class JianghunInfoManager;
class MyWujiangsManager;
class YuanpeiDuanhunManager;

/// Everything about souls. Each panel's header is in generals/souls/.
struct Souls {
    Souls(core::Game& game, MyWujiangsManager& screen);
    ~Souls();

    const std::unique_ptr<JianghunInfoManager> info;
    const std::unique_ptr<YuanpeiDuanhunManager> effectItems;
};

}  // namespace kw::generals
