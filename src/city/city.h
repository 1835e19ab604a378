/*
 * Declares the owner of the hub and its pages through forward declarations alone, so including it
 * does not pull in the page headers.
 */
#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::generals {
struct Generals;
}

namespace kw::maps {
struct Maps;
}

namespace kw::campaigns {
struct Campaigns;
}

namespace kw::social {
struct Social;
}

namespace kw::city {

// To call into one of these pages, a source file must include that page's own header as well.
class BagPanel;
class BonusList;
class Collection;
class ComposePanel;
class EventsPanel;
class DispatchPanel;
class GatheringPlace;
class HanshibaozangManager;
class Hub;
class LimitedEvents;
class MailPanel;
class QiandaoManager;
class RankingPanel;
class ShopPanel;
class TanchuangManager;
class TaskPanel;

/// The hub and its pages.
struct City {
    City(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns,
         social::Social& social);
    ~City();

    // The pointers are const, so a page cannot be replaced during the city's life, though it can
    // be changed through its pointer. Destruction runs from the last member up, so the hub
    // outlives the pages that refer to it.
    const std::unique_ptr<Hub> hub;  // city/hub/hub.h
    const std::unique_ptr<Collection> collection;
    const std::unique_ptr<BonusList> bonuses;
    const std::unique_ptr<TanchuangManager> popups;
    const std::unique_ptr<GatheringPlace> gathering;
    const std::unique_ptr<RankingPanel> rankings;
    const std::unique_ptr<EventsPanel> events;
    const std::unique_ptr<QiandaoManager> signIn;
    const std::unique_ptr<HanshibaozangManager> treasure;
    const std::unique_ptr<LimitedEvents> limitedEvents;
    const std::unique_ptr<BagPanel> bag;
    const std::unique_ptr<ShopPanel> shop;
    const std::unique_ptr<TaskPanel> tasks;
    const std::unique_ptr<DispatchPanel> dispatch;
    const std::unique_ptr<ComposePanel> compose;
    const std::unique_ptr<MailPanel> mail;
};

}  // namespace kw::city
