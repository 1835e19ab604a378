#include "generals/generals.h"

namespace kw::generals {

Generals::Generals(core::Game&) {}

Generals::~Generals() = default;

}  // namespace kw::generals
