/*
 * Tells a tap on a soul's card from a long press, with a one-second timer and a flag that the
 * press and tap handlers share. The timer runs the long-press action and sets the flag, which
 * makes the tap handler skip one tap.
 */
#include "generals/souls/jianghun_equip_pref.h"

#include <utility>

#include "core/shell/game.h"
#include "core/shell/navigator.h"

namespace kw::generals {
namespace {

constexpr float kLongPressSeconds = 1;

}  // namespace

JianghunEquipPref::JianghunEquipPref(core::Game& game)
    : JianghunEquipPref([&game](JianghunEquipPref& card) { game.navigator.OpenJianghunInfo(card.jianghun); }) {}

JianghunEquipPref::JianghunEquipPref(Pick onClick, ui::Action onLongPress)
    : Widget("JianghunEquipPref"), onClick_(std::move(onClick)), onLongPress_(std::move(onLongPress)) {
    // The release that ends a long press is no tap: it would undo that card's mark.
    OnTap([this] {
        if (!std::exchange(longPressed_, false)) OnClick();
    });
    if (onLongPress_) OnPress([this](bool down) { WatchPress(down); });
}

void JianghunEquipPref::OnClick() {
    if (jianghun) onClick_(*this);
}

void JianghunEquipPref::WatchPress(bool down) {
    // Cancelled on release too, so a press shorter than a second never fires.
    presstimer.Cancel();
    if (!down) return;
    // A long press whose release made no tap would otherwise swallow the next one.
    longPressed_ = false;
    presstimer = After(kLongPressSeconds, [this] {
        longPressed_ = true;
        onLongPress_();
    });
}

void SoulSlot::UpdateShow(std::shared_ptr<core::Jianghun> soul) {
    outline_.SetShown(soul == nullptr);
    card_.UpdateShow(std::move(soul));
}

}  // namespace kw::generals
