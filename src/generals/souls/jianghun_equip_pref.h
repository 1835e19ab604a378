#pragma once

#include <functional>

#include "core/widgets/soul_card.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

/// A soul's card that answers a tap and a long press.
class JianghunEquipPref : public ui::Widget<JianghunEquipPref, core::SoulCard> {
public:
    using Pick = std::function<void(JianghunEquipPref&)>;

    /// A tap shows the soul's details, read-only.
    explicit JianghunEquipPref(core::Game& game);
    explicit JianghunEquipPref(Pick onClick, ui::Action onLongPress = {});

    void OnClick();

private:
    void WatchPress(bool down);

    Pick onClick_;
    ui::Action onLongPress_;
    ui::Job presstimer;
    bool longPressed_ = false;
};

/// One of six slots: the soul that it holds, or its outline.
class SoulSlot : public ui::Widget<SoulSlot> {
public:
    /// The slot counts from 1; `tap` is what the card is built from.
    template <class Tap>
    SoulSlot(int slot, Tap&& tap)
        : Widget("SoulSlot"), outline_(Add<core::SoulCard>("freeSlot")), card_(Add<JianghunEquipPref>(tap)) {
        outline_.ShowFreeSlot(slot);
        card_.Hide();
    }

    void UpdateShow(std::shared_ptr<core::Jianghun> soul);

private:
    core::SoulCard& outline_;
    JianghunEquipPref& card_;
};

}  // namespace kw::generals
