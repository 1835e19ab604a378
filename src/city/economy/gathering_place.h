#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

class Hub;
class TanchuangManager;

/// The page of the fields and mines (caijichu): the jobs, beside the stores that they fill.
class GatheringPlace {
public:
    GatheringPlace(core::Game& game, Hub& hub, TanchuangManager& popups);

    void OpenCaijichu();
    void CloseCaijichu();

    /// It covers whatever it was opened from.
    ui::Page& caijichu;

private:
    void ShowStores();

    core::Game& game_;
    Hub& hub_;
    ui::Node& stores_;
    ui::Label& ckliangcao;
    ui::Label& ckgold;
    ui::Label& ckdia;
    ui::Label& ckzhudi;
};

}  // namespace kw::city
