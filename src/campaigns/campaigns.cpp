#include "campaigns/campaigns.h"

#include "campaigns/conquest/conquest_page.h"

namespace kw::campaigns {

Campaigns::Campaigns(core::Game& game, generals::Generals&, maps::Maps&)
    : conquestPage(std::make_unique<ConquestPage>(game)) {}

Campaigns::~Campaigns() = default;

}  // namespace kw::campaigns
