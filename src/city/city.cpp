#include "city/city.h"

namespace kw::city {

City::City(core::Game&, generals::Generals&, maps::Maps&, campaigns::Campaigns&, social::Social&) {}

City::~City() = default;

}  // namespace kw::city
