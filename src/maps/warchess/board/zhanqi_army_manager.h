#pragma once

#include <deque>
#include <memory>

#include "maps/warchess/rules/board_search.h"
#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::core {
class ProfessionBadge;
}

namespace kw::maps {

/// The token of one army: its leader's portrait, and the short animations that the server asks for.
class ZhanqiArmyManager : public ui::Widget<ZhanqiArmyManager, ui::Pressable> {
public:
    /// What must show above the other tokens goes to `overlay`.
    ZhanqiArmyManager(std::shared_ptr<ZhanqiArmy> shown, ui::Node& overlay);

    /// Destroys it, with what it has in the overlay.
    void Remove();

    void UpdateShow();
    /// Greys it when the army has acted.
    void UpdateAction();
    void SetSelected(bool selected);
    void OnClick() { Tap(); }

    /// Walks the cells, from the last to the first.
    void Walk(Cells cells, ui::Action onArrival);
    bool IsMoving() const { return !movelist.empty(); }
    /// Ends any walk and stands on the army's own cell.
    void BackOldNode();

    /// The clash: a word swells over the attacker, then shrinks onto the defender.
    void Zhan(ui::Action done);
    void ToZhan(ui::Action done);
    void Dead(ui::Action done);
    /// Queues a text that floats up from the token.
    void AddShiqitip(std::string tip) { hptiplist.push_back(std::move(tip)); }
    void PlayResAnim();

    const std::shared_ptr<ZhanqiArmy> army;
    /// The cell that it stands on, or walks to next.
    ZhanqiNode* nowtarget = nullptr;
    /// It has stepped in front of a friend.
    bool ishuweiing = false;
    /// It has walked to that point, by that many pixels.
    Signal<ui::Point, float> stepped;

private:
    void StandAt(ui::Point place);
    void StepWalk(float seconds);
    void StepTips(float seconds);
    void UpdateMarks();
    void PlayClash(Colour colour, int height, int direction, ui::Action done);
    void PlayEffect(std::string_view name, ui::Action done);

    ui::Sprite& icon;
    ui::Label& duizhangname;
    ui::ProgressBar& shiqislider;
    ui::Sprite& shiqisprite;
    core::ProfessionBadge& probg;
    ui::Label& tnum;
    ui::Stack& anzhi;
    ui::Sprite& bgsprite;
    /// Its twin in the overlay.
    ui::Stack& marks_;
    ui::Sprite& isactioningtag;

    Cells movelist;
    ui::Action onArrival_;
    std::deque<std::string> hptiplist;
    float hptipTimer = 0;
    bool selected_ = false;
};

}  // namespace kw::maps
