#pragma once

#include <cstdint>

#include "core/shell/poll.h"

namespace kw::social {

class ArenaRoom;

/// The twenty seconds in which the player waits for a friend to accept a spar (qiecuo).
class SparInvitation {
public:
    SparInvitation(core::Game& game, ArenaRoom& room, ui::Node& friendInter);

private:
    void KeepWaiting();
    void End();

    core::Game& game_;
    ui::Popup& yaoqingqiecuointer;
    ui::Label& yaoqingshengyutime;
    /// Asks again as soon as it has its answer.
    core::Poll isyaoqingqiecuoing;
    std::int64_t yaoqingstarttime = 0;
};

}  // namespace kw::social
