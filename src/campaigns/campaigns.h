/*
 * Owns the parts of the campaign mode, which are built together, live as long as this object and
 * are reached through its public pointers.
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

// Forward declarations are enough to hold the pointers; code that uses a member has to include
// that member's own header.
class CampaignChapters;
class ConquestPage;
class ForgePage;
struct Conquest;
class DepartureMenu;
class GarrisonPanel;
class GuanqiaDescManager;
class LadderPanel;
class Relics;
class ShanggushenshouGonglueManager;
class Storyline;
class ZhuxianGuanqiaDescManager;

/// The storyline, campaigns, relics, garrison, ladder and the conquest map.
struct Campaigns {
    Campaigns(core::Game& game, generals::Generals& generals, maps::Maps& maps);
    ~Campaigns();

    // Members are built from top to bottom and destroyed in reverse, so the departure menu
    // outlives the storyline, relics, garrison and ladder that were given a reference to it.
    const std::unique_ptr<DepartureMenu> departure;
    const std::unique_ptr<ZhuxianGuanqiaDescManager> challenges;
    const std::unique_ptr<GuanqiaDescManager> description;
    const std::unique_ptr<Storyline> storyline;
    const std::unique_ptr<Relics> relics;
    const std::unique_ptr<ShanggushenshouGonglueManager> beastGuide;
    const std::unique_ptr<CampaignChapters> chapters;
    const std::unique_ptr<GarrisonPanel> garrison;
    const std::unique_ptr<LadderPanel> ladder;
    const std::unique_ptr<ConquestPage> conquestPage;  // campaigns/conquest/conquest_page.h
    const std::unique_ptr<Conquest> conquest;          // campaigns/conquest/conquest.h
    const std::unique_ptr<ForgePage> forge;            // campaigns/forge/forge_page.h
};

}  // namespace kw::campaigns
