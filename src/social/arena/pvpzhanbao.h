#pragma once

#include "ui/fwd.h"
#include "ui/widgets/boxes.h"

namespace kw::core {
class Screens;
}

namespace kw::social {

/// One fight of an arena series: its start text, its actions and the two generals who meet in it.
struct Duel {
    struct Fighter {
        std::string name, profession;
    };

    /// Throws when the start text lacks its two units.
    Duel(std::string init, std::string action);

    std::string initinfo, actions;
    Fighter first, second;
};

/// A row of the series: a fight with its winner and its replay, or a message. The viewer's side is written in blue.
class Pvpzhanbao : public ui::Widget<Pvpzhanbao, ui::Parchment> {
public:
    Pvpzhanbao(const Duel& duel, int ownSide, core::Screens& screens);
    explicit Pvpzhanbao(std::string_view message);

    /// Names the winner, who is of side `victc`.
    void UpdateShow(std::string_view vicn, int victc);
    void OfferReplay();

private:
    void AddFighter(std::string name, const Duel::Fighter& fighter, int side);
    Colour ColourOf(int side) const;

    int ownSide_ = 0;
    // Null in a message's row.
    ui::Label* vicname = nullptr;
    ui::Button* huifang = nullptr;
};

}  // namespace kw::social
