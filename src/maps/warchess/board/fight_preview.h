#pragma once

#include "ui/fwd.h"
#include "ui/widgets/page.h"

namespace kw::maps {

class PreviewSide;
struct ZhanqiArmy;
struct ZhanqiNode;

/// Two armies face to face, before the player orders the attack.
class FightPreview : public ui::Widget<FightPreview, ui::Popup> {
public:
    explicit FightPreview(ui::Action onAttack);

    /// `from` is the cell that the attacker has walked to.
    void UpdateFightInfo(const ZhanqiArmy& attacker, const ZhanqiNode& from, const ZhanqiArmy& enemy);
    void CancelAttack() { Hide(); }

    ui::Button& cancel;
    ui::Button& attack;

private:
    ui::Sprite& field_;
    ui::Row& sides_;
    PreviewSide& team1;
    PreviewSide& team2;
};

}  // namespace kw::maps
