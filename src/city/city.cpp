#include "city/city.h"

#include "city/mail/compose_panel.h"
#include "city/mail/mail_panel.h"

namespace kw::city {

City::City(core::Game& game, generals::Generals&, maps::Maps&, campaigns::Campaigns&, social::Social&)
    : compose(std::make_unique<ComposePanel>(game)), mail(std::make_unique<MailPanel>(game, *compose)) {}

City::~City() = default;

}  // namespace kw::city
