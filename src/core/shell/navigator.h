#pragma once

#include <memory>

#include "core/shell/back_road.h"
#include "core/shell/port.h"

namespace kw::core {

struct Friend;
struct Jianghun;

/// The ways from one feature to a screen of a later one, grouped by the feature that connects them.
struct Navigator : PortSet {
    /// Closes the innermost open page of the campaign, recruiting and challenge screens.
    void Fanhui() const { backRoad.Fanhui(); }
    BackRoad backRoad;

    // generals/
    /// The details of a soul that was won, read-only.
    Port<void(std::shared_ptr<Jianghun>)> OpenJianghunInfo{*this, "OpenJianghunInfo"};

    // maps/
    /// Back in the city: opens the main-line chapters when the player's level allows the next one.
    Port<void()> CheckHasZhuxianCanFight{*this, "CheckHasZhuxianCanFight"};
    Port<void()> OpenZhanqiZhuxian{*this, "OpenZhanqiZhuxian"};

    // social/
    /// The card of another player.
    Port<void(const Friend&)> OpenPlayerFrame{*this, "OpenPlayerFrame"};
    /// The comments on the campaign's part that is in view.
    Port<void()> GetMapliuyan{*this, "GetMapliuyan"};

    // city/
    /// Refreshes the city's badges and collects its income.
    Port<void()> Shoucheng{*this, "Shoucheng"};
    /// The limited-time activities; leaving them calls the action.
    Port<void(std::function<void()> backToDeparture)> OpenXianshihuodong{*this, "OpenXianshihuodong"};

    // story/
    /// Shows the story dialogue of that id; an unknown id opens nothing.
    Port<void(int dialogueId)> OpenDia{*this, "OpenDia"};
    /// Asks for the guide tasks.
    Port<void()> OnClickYindaoTask{*this, "OnClickYindaoTask"};
    /// The opening story of a device's first run.
    Port<void()> PlayOpeningStory{*this, "PlayOpeningStory"};

    // operator/
    Port<void()> Guanli{*this, "Guanli"};
};

}  // namespace kw::core
