/*
 * Declares the controller of the add page, which puts its widgets on the friends screen and holds
 * references to them, so the screen and the composer must outlive it.
 */
#pragma once

#include "base/fields.h"
#include "ui/fwd.h"

namespace kw::core {
struct Friend;
struct Game;
}  // namespace kw::core

namespace kw::social {

class FriendRequest;
class FriendsManager;
class RequestComposer;
class TuijianOrSearchFirenPref;

/// The friends screen's second page: recommendations, the search, and the requests of other players.
class FriendFinder {
public:
    FriendFinder(core::Game& game, FriendsManager& screen, RequestComposer& composer);

private:
    void InitAddInter();
    void ShuaxinTuijianList();
    void Search();
    void SearchCallback(const Records<core::Friend>& list);
    void UpdateShowTuijianOrSearchList(const Records<core::Friend>& list);
    void Updaterequestlist();

    core::Game& game_;
    FriendsManager& screen_;
    RequestComposer& composer_;
    // The widgets are created in the order of these members, which is the order they are added in;
    // moving a declaration moves the widget.
    ui::Row& searchLine_;
    ui::InputField& searchInput;
    ui::Row& heading_;
    ui::Label& caption_;
    ui::Button& refresh_;
    ui::List<TuijianOrSearchFirenPref>& tuijianGrid;
    ui::List<FriendRequest>& requestGrid;
};

}  // namespace kw::social
