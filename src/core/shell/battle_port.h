#pragma once

#include "base/signal.h"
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
    /// Presses the launch button of the open line-up.
    Port<void()> Launch{*this, "Launch"};
    /// The charts of which profession counters which: in battle, and on the war-chess board.
    Port<void()> OpenZhiyekezhiInter{*this, "OpenZhiyekezhiInter"};
    Port<void()> OpenZhiyekezhi2Inter{*this, "OpenZhiyekezhi2Inter"};

    /// Queues actions for the playback; `canExecute` says that the player's turn follows them.
    Port<void(std::string_view actions, bool canExecute)> GetActionList{*this, "GetActionList"};
    /// Shows a team-mate's message in his speech frame.
    Port<void(const Message&)> ShowDia{*this, "ShowDia"};

    /// Fills the result screen.
    Port<void(bool victory, std::string_view rewards)> ShowResult{*this, "ShowResult"};
    /// Leaves the result for the screen that the battle came from.
    Port<void()> FanhuiAction{*this, "FanhuiAction"};

    // The other way: what the line-up and the result tell the screens that a battle starts from.

    /// The line-up's map button was tapped.
    Signal<> mapPreviewAsked;
    /// Back in the city from a war-chess result: the open chapter list is stale.
    Signal<> backFromWarChess;
    /// Back in the city from a battle's result: the campaign's stage page is stale.
    Signal<> backFromBattle;
    /// Back in the city from an exploration map: stage descriptions close, and the open challenge page is stale.
    Signal<> backFromMap;
    /// After that, unless a team's page was open: the open storyline, relic or shrine page is stale.
    Signal<> stagesStale;
    /// The replay of a battle against an ancient beast has ended: its guide should show again.
    Signal<> beastReplayEnded;
    /// A story battle left a tip for the end of the dialogue that it opened.
    Signal<std::string_view> storyTipDeferred;
    /// Returns an open dungeon-team page to its main screen, and tells whether there was one. social/ connects it.
    Port<bool()> ReturnToTeam{*this, "ReturnToTeam"};
};

}  // namespace kw::core
