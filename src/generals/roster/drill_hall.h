#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

class AwakeningTab;
class MyWujiangsManager;
class RosterPage;

/// The city's drill hall: the choice of a profession, which leads to its specialities.
class DrillHall {
public:
    DrillHall(core::Game& game, MyWujiangsManager& screen, RosterPage& roster, AwakeningTab& awakening);

    void OpenLianbing();
    void CloseLianbingInter();
    /// Opens the specialities on the first general of that profession; without one, the roster.
    void OnClickLianbingnByPro(std::string_view pro);

private:
    MyWujiangsManager& screen_;
    RosterPage& roster_;
    AwakeningTab& awakening_;
    ui::Popup& lianbinginter;
};

}  // namespace kw::generals
