#include "social/social.h"

#include "campaigns/campaigns.h"
#include "social/alliance/alliance.h"

namespace kw::social {

Social::Social(core::Game& game, generals::Generals&, maps::Maps&, campaigns::Campaigns& campaigns)
    : alliance(std::make_unique<Alliance>(game, *campaigns.conquestPage)) {}

Social::~Social() = default;

}  // namespace kw::social
