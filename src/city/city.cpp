/*
 * Builds the hub and its pages, then connects their entry points to the rest of the game. Pages
 * that need another page or the hub's badges get them by reference, so those must exist first.
 */
#include "city/city.h"

#include "city/bag/bag_panel.h"
#include "city/betting/limited_events.h"
#include "city/economy/bonus_list.h"
#include "city/economy/collection.h"
#include "city/economy/gathering_place.h"
#include "city/entry_actions.h"
#include "city/events/events_panel.h"
#include "city/events/hanshibaozang_manager.h"
#include "city/events/qiandao_manager.h"
#include "city/hub/hub.h"
#include "city/mail/compose_panel.h"
#include "city/mail/mail_panel.h"
#include "city/rankings/ranking_panel.h"
#include "city/settings/tanchuang_manager.h"
#include "city/shop/shop_panel.h"
#include "city/tasks/dispatch_panel.h"
#include "city/tasks/task_panel.h"

namespace kw::city {

// Members are built in the order of their declaration in the class, whatever the order of this
// list. The hub comes before the pages that dereference it, popups before gathering, and compose
// before mail.
City::City(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns,
           social::Social& social)
    : hub(std::make_unique<Hub>(game)),
      collection(std::make_unique<Collection>(game, *hub)),
      bonuses(std::make_unique<BonusList>(game)),
      popups(std::make_unique<TanchuangManager>(game)),
      gathering(std::make_unique<GatheringPlace>(game, *hub, *popups)),
      rankings(std::make_unique<RankingPanel>(game)),
      events(std::make_unique<EventsPanel>(game, hub->badges)),
      signIn(std::make_unique<QiandaoManager>(game)),
      treasure(std::make_unique<HanshibaozangManager>(game)),
      limitedEvents(std::make_unique<LimitedEvents>(game)),
      bag(std::make_unique<BagPanel>(game)),
      shop(std::make_unique<ShopPanel>(game, hub->badges)),
      tasks(std::make_unique<TaskPanel>(game, hub->badges)),
      dispatch(std::make_unique<DispatchPanel>(game)),
      compose(std::make_unique<ComposePanel>(game)),
      mail(std::make_unique<MailPanel>(game, *compose)) {
    // Runs last because it receives the whole city, whose members are all built by now.
    ConnectEntries(*this, game, generals, maps, campaigns, social);
}

// Defined here, where the page headers are included, since a unique_ptr can only delete a complete
// type.
City::~City() = default;

}  // namespace kw::city
