#include "operator/console.h"

namespace kw::console {

Console::Console(core::Game&) {}

Console::~Console() = default;

}  // namespace kw::console
