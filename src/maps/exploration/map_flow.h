#pragma once

#include <string>
#include <string_view>

#include "core/shell/poll.h"
#include "ui/fwd.h"

namespace kw::core {
struct Reply;
struct ZhandouAction;
}  // namespace kw::core

namespace kw::maps {

class MapDialogue;
class MapLog;

/// What follows what on the exploration map: dialogue, fight, the check of the node, and the end.
class MapFlow {
public:
    MapFlow(core::Game& game, MapLog& log);

    /// Forgets the last map, and plays the opening of this one.
    void Begin(std::string_view startdia);
    /// Acts on what the server found at the node.
    void OnNode(const core::Reply& reply);
    bool IsTalking() const;

    /// Loads a dialogue, of which a chapter already passed keeps no line.
    void SetDialogue(std::string_view text);
    void Say(std::string_view text);
    /// Plays dialogue `d`, then opens the battle with start text `s` and actions `ac`.
    void Fight(std::string_view d, std::string_view s, std::string_view ac);

    // For the playback.
    /// What is said if the running fight is won; the node is then checked again.
    void SetVictoryDialogue(std::string_view text);
    /// Takes the map up again, from the battle's last action.
    void ReturnFromBattle(const core::ZhandouAction& end);

private:
    void EndDialogue();
    void DelayFight();
    void ZhandouOverDia();
    void CheckMapOver();
    void EndMap(bool victory);
    /// Only a leader, or a player without a party, asks.
    void AskNodeCheck();
    void OnTeamWait(const core::Reply& reply);
    void OnRetreat(const core::Reply& reply);

    core::Game& game_;
    MapLog& log_;
    MapDialogue& dialogue_;
    /// Armed while a party member waits for the leader's next fight.
    core::Poll isteamwaitfighting;
    /// The map's pending end: "vic", "def", or "bdef" for a lost fight that does not end it.
    std::string mapoverstr;
    /// "fight" while a fight follows the dialogue.
    std::string diastatus;
    std::string delaypa, delayaction, zhandouoverpa;
    /// The node is checked when the next dialogue ends; the second becomes the first after the battle.
    bool isfightover = false, isdelayfightover = false;
};

}  // namespace kw::maps
