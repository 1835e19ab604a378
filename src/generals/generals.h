#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::generals {

/// The generals' screens: roster, growth, souls, equipment, talents and recruiting.
struct Generals {
    explicit Generals(core::Game& game);
    ~Generals();
};

}  // namespace kw::generals
