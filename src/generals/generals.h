#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::generals {

class MyWujiangsManager;

/// The generals' screens: roster, growth, souls, equipment, talents and recruiting.
struct Generals {
    explicit Generals(core::Game& game);
    ~Generals();

    const std::unique_ptr<MyWujiangsManager> screen;  // generals/roster/my_wujiangs_manager.h
};

}  // namespace kw::generals
