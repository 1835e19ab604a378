#include "social/social.h"

namespace kw::social {

Social::Social(core::Game&, generals::Generals&, maps::Maps&, campaigns::Campaigns&) {}

Social::~Social() = default;

}  // namespace kw::social
