/*
 * Asks the watched pop-ups anew at each query, so none has to report its opening or closing.
 */
#include "core/shell/popup_guard.h"

#include <algorithm>

namespace kw::core {

bool PopupGuard::IsFriendInterActive() const {
    return std::ranges::any_of(popups_, [](const ui::Ref<>& popup) { return popup && popup->IsShown(); });
}

ui::Action PopupGuard::Guarded(ui::Action action) const {
    // The check runs at the press, through `this`, so the guard must outlive the action.
    return [this, action = std::move(action)] {
        if (!IsFriendInterActive()) action();
    };
}

}  // namespace kw::core
