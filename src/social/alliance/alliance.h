/*
 * Owns the alliance's manager, fight clocks and pages for as long as the struct lives.
 */
#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::campaigns {
class ConquestPage;
}

namespace kw::social {

// Declarations are enough for the pointers, so users of this header needn't include every page.
class ActivitiesTab;
class AllianceFights;
class AllianceHomeTab;
class AllianceJoinPanel;
class AllianceWarTab;
class AssaultPanel;
class BaguaPanel;
class ConquestEntry;
class ExpeditionPanel;
class LianmengManager;
class StrongholdTab;

/// The alliance's pages. The tabs stand in the order in which they are declared.
struct Alliance {
    Alliance(core::Game& game, campaigns::ConquestPage& conquestPage);
    ~Alliance();

    // Members are built downwards and destroyed upwards. The manager must stay above the pages,
    // and fights above assault, because their constructors dereference these pointers.
    const std::unique_ptr<LianmengManager> manager;
    const std::unique_ptr<AllianceFights> fights;
    const std::unique_ptr<AllianceJoinPanel> join;
    const std::unique_ptr<AllianceHomeTab> home;
    const std::unique_ptr<StrongholdTab> stronghold;
    const std::unique_ptr<AllianceWarTab> war;
    const std::unique_ptr<ActivitiesTab> activities;
    const std::unique_ptr<AssaultPanel> assault;
    const std::unique_ptr<ExpeditionPanel> expedition;
    const std::unique_ptr<BaguaPanel> bagua;
    const std::unique_ptr<ConquestEntry> conquest;
};

}  // namespace kw::social
