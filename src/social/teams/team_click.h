#pragma once

#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::core {
struct Team;
}  // namespace kw::core

namespace kw::social {

class PlayerFigure;
class SpeechBubble;

/// A member's place in the waiting room: his figure over his name, level and mark.
class TeamClick : public ui::Widget<TeamClick, ui::Pressable> {
public:
    explicit TeamClick(ui::Action onSwap);

    void UpdateShow(const core::Team& team, int slot);
    bool IsFree() const;
    void SetChosen(bool chosen);

private:
    ui::Stack& ground_;
    PlayerFigure& figure_;
    ui::Sprite& vacancy_;
    ui::Plate& plate_;
    ui::Label& uname;
    ui::Label& lv;
    ui::Label& zb;

public:
    /// Swaps this place with the chosen one.
    ui::Button& jh;
    SpeechBubble& diaframe;
};

}  // namespace kw::social
