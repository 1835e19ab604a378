#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::console {

/// The operator's console, grant screen and statistics.
struct Console {
    explicit Console(core::Game& game);
    ~Console();
};

}  // namespace kw::console
