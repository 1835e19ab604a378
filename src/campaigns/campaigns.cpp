#include "campaigns/campaigns.h"

namespace kw::campaigns {

Campaigns::Campaigns(core::Game&, generals::Generals&, maps::Maps&) {}

Campaigns::~Campaigns() = default;

}  // namespace kw::campaigns
