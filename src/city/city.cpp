#include "city/city.h"

#include "city/economy/bonus_list.h"
#include "city/economy/collection.h"
#include "city/economy/gathering_place.h"
#include "city/entry_actions.h"
#include "city/hub/hub.h"
#include "city/mail/compose_panel.h"
#include "city/mail/mail_panel.h"
#include "city/settings/tanchuang_manager.h"

namespace kw::city {

City::City(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns,
           social::Social& social)
    : hub(std::make_unique<Hub>(game)),
      collection(std::make_unique<Collection>(game, *hub)),
      bonuses(std::make_unique<BonusList>(game)),
      popups(std::make_unique<TanchuangManager>(game)),
      gathering(std::make_unique<GatheringPlace>(game, *hub, *popups)),
      compose(std::make_unique<ComposePanel>(game)),
      mail(std::make_unique<MailPanel>(game, *compose)) {
    ConnectEntries(*this, game, generals, maps, campaigns, social);
}

City::~City() = default;

}  // namespace kw::city
