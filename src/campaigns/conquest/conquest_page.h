#pragma once

#include <functional>
#include <string>

#include "base/signal.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::campaigns {

/// The page that holds the conquest map. The alliance opens and closes it, polls for it and answers its buttons.
class ConquestPage {
public:
    explicit ConquestPage(core::Game& game);

    ui::Page& taofa;
    /// Under the title bar: the season's clock and the alliance's two buttons.
    ui::Row& seasonBar;
    ui::Label& shangluoshengyushijian;
    ui::Button& meritButton;
    ui::Button& treasureButton;

    /// The page is about to open with this map and these resources. A receiver that throws keeps it shut.
    Signal<std::string_view, std::string_view> entered;
    /// The player wants to see the place "x,y" of a member in the merit ranking.
    Signal<std::string_view> watched;
    /// The cell at the centre of the view and, while its intelligence is open, the chosen one.
    std::function<std::string()> pollArgument = [] { return "0,0,"; };
};

}  // namespace kw::campaigns
