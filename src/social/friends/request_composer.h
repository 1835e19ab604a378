#pragma once

#include <string>

#include "ui/fwd.h"

namespace kw::core {
struct Friend;
struct Game;
}  // namespace kw::core

namespace kw::social {

/// The pop-up in which the player words a friend request.
class RequestComposer {
public:
    RequestComposer(core::Game& game, ui::Node& layer);

    void Open(const core::Friend& addressee);
    void RequestCancel();

private:
    void RequestYes();

    core::Game& game_;
    ui::Popup& requestInter;
    ui::Label& addressee_;
    /// Sent when nothing is typed.
    ui::Label& greeting_;
    ui::InputField& requestInput;
    std::string addresseeId_;
};

}  // namespace kw::social
