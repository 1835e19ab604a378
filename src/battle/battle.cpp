#include "battle/battle.h"

namespace kw::battle {

Battle::Battle(core::Game&, generals::Generals&, maps::Maps&, campaigns::Campaigns&, social::Social&, city::City&) {}

Battle::~Battle() = default;

}  // namespace kw::battle
