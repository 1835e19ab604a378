#pragma once

#include "core/shell/port.h"

namespace kw::core {

struct Message;

/// The extras of a war-chess line-up.
struct LineUpOptions {
    /// Shows the map details, the recommended professions and the recommended line-ups.
    bool advice = false;
    std::string_view tuijianpro = {};
};

/// What the other features ask of the line-up, the playback and the result; battle/ connects it.
/// A plain line-up or battle needs no port: set the battle fields of the state and use a switch of `Screens`.
struct BattlePort : PortSet {
    /// Shows the line-up in place of the city.
    Port<void(const LineUpOptions&)> OpenLineUp{*this, "OpenLineUp"};
    /// Lists the clear records of a war-chess stage over the line-up.
    Port<void(std::string_view records)> OpenTonguanjilu{*this, "OpenTonguanjilu"};

    /// Queues actions for the playback; `canExecute` says that the player's turn follows them.
    Port<void(std::string_view actions, bool canExecute)> GetActionList{*this, "GetActionList"};
    /// Shows a team-mate's message in his speech frame.
    Port<void(const Message&)> ShowDia{*this, "ShowDia"};

    /// Fills the result screen.
    Port<void(bool victory, std::string_view rewards)> ShowResult{*this, "ShowResult"};
    /// Leaves the result for the screen that the battle came from.
    Port<void()> FanhuiAction{*this, "FanhuiAction"};
};

}  // namespace kw::core
