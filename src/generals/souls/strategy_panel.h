#pragma once

#include <string>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

class Jianghunceluepref;
class MyWujiangsManager;
class SoulPage;

/// The pop-up with the soul strategies that the server keeps, and the soul page's buttons that make one and open it.
class StrategyPanel {
public:
    StrategyPanel(core::Game& game, MyWujiangsManager& screen, SoulPage& page);

private:
    void AddButtons();
    void InitJianghunCelue(std::string_view list);
    void Choose(Jianghunceluepref& row);
    void ChangeJianghuncelueName();
    void CloseJianghuncelue();

    core::Game& game_;
    MyWujiangsManager& screen_;
    /// The id of the chosen strategy.
    std::string currentjhcl;

    ui::Popup& jianghuncelueInter;
    ui::List<Jianghunceluepref>& jianghuncelueGrid;
    ui::Label& jianghunceluename;
    ui::Row& nameLine_;
    ui::InputField& jianghuncelueInput;
};

}  // namespace kw::generals
