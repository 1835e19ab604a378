#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "story/fronts_fwd.h"

namespace kw::story {

/// Follows a guide task's link to the screen on which the task is done.
class GuideJumps {
public:
    GuideJumps(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns,
               city::City& city);

    /// The link is "kind[_detail]". An unknown kind opens nothing.
    void Follow(std::string_view interpara);

private:
    void LeadToGenerals(core::Game& game, generals::Generals& generals);
    void LeadToWarChess(core::Game& game, maps::Maps& maps);
    void LeadToCampaigns(core::Game& game, campaigns::Campaigns& campaigns);

    std::map<std::string, std::function<void()>, std::less<>> jumps_;
    /// Of the link being followed.
    std::optional<std::string> detail_;
    /// The "volume-chapter" to go to once the hero stories have arrived.
    std::optional<std::string> istiaozhuaning;
};

}  // namespace kw::story
