#pragma once

#include "social/alliance/activities/contribution_list.h"
#include "social/alliance/activities/treasure_browser.h"

namespace kw::campaigns {
class ConquestPage;
}

namespace kw::social {

class LianmengManager;

/// The alliance's side of the conquest: entering and leaving its map, its clock, its poll, its merits and chests.
class ConquestEntry {
public:
    ConquestEntry(core::Game& game, LianmengManager& manager, campaigns::ConquestPage& page);

private:
    void OpenTaofa(std::string_view text, std::string_view resources);
    void FillMeritRow(ContributionRow& row, const RankedFields& fields);

    LianmengManager& manager_;
    campaigns::ConquestPage& page_;
    ContributionList merits_;
    TreasureBrowser treasure_;
};

}  // namespace kw::social
