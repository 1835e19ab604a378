#pragma once

#include "core/shell/poll.h"
#include "social/teams/invite_list.h"

namespace kw::core {
struct Message;
struct Reply;
}  // namespace kw::core

namespace kw::social {

class GeneralChoice;
class TeamClick;
class TeamManager;

/// A team's waiting room: its three places, and what the leader and the others can do until it starts.
class MemberPanel {
public:
    MemberPanel(core::Game& game, TeamManager& screen, GeneralChoice& choice);

    /// Shows a team message over its sender, if the room is shown.
    void ShowDiaTeamInter(const core::Message& m);

private:
    void AddPlaces();
    void ConnectReplies();

    void OpenTeamInter();
    void TeamInterBackMain();
    void UpdateShowTeamWait();
    void OnWaiting(const core::Reply& reply);
    void OnStart(const core::Reply& reply);
    void OnInvitationAccepted(const core::Reply& reply);

    /// Chooses the place, or with -1 none.
    void Choose(int slot);
    void Jiaohuan(int slot);
    void LeaderChange();

    core::Game& game_;
    TeamManager& screen_;
    GeneralChoice& choice_;
    ui::Page& teamInter;
    ui::Stack& field_;
    ui::Group<TeamClick>& teamclicks;
    ui::Plate& banner_;
    ui::Label& teaminterMapl;
    ui::Row& facts_;
    ui::Label& teamType;
    ui::Row& actions_;
    ui::Button& swteamleader;
    ui::Button& zborstart;
    InviteList invites_;
    core::Poll iswaiting;
    int chooseIndex = -1;
};

}  // namespace kw::social
