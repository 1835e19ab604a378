#pragma once

#include <memory>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Friend;
struct Game;
}  // namespace kw::core

namespace kw::social {

class FriendsManager;
class NameCard;
class PlayerFigure;
class RequestComposer;

/// The pop-up of what can be done with another player; every list of players opens it.
class PlayerCard {
public:
    PlayerCard(core::Game& game, ui::Node& layer, FriendsManager& screen, RequestComposer& composer,
               NameCard& nameCard);

    /// Does nothing for the player's own id.
    void OpenPlayerFrame(const core::Friend& f);

private:
    /// Every button closes the card before it acts.
    ui::Button& AddButton(std::string name, std::string_view caption, void (PlayerCard::*action)());
    void UpdatePlayerFrame();
    void ClosePlayerFrame();
    void OnClickPfBtn1();
    void OnClickPfBtn2();
    void OnClickPfBtn3();
    void yaoqingqiecuo();
    void OnClickChakanmingpian();
    void SendAbout(std::string_view word);

    core::Game& game_;
    FriendsManager& screen_;
    RequestComposer& composer_;
    NameCard& nameCard_;
    ui::Popup& playerFrameInter;
    ui::Stack& stage_;
    PlayerFigure& figure_;
    ui::Plate& plate_;
    ui::Label& pfname;
    ui::Label& level_;
    ui::Grid& buttons_;
    ui::Button& first_;
    ui::Button& second_;
    ui::Button& third_;
    ui::Button& duel_;
    std::shared_ptr<core::Friend> clickFriend;
    bool isFriend_ = false, isBlocked_ = false;
};

}  // namespace kw::social
