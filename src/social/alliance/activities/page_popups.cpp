/*
 * Checks a page's pop-ups for an open one, and wraps button actions so that the check runs at each
 * tap.
 */
#include "social/alliance/activities/page_popups.h"

#include <algorithm>

namespace kw::social {

PagePopups::PagePopups(std::vector<const ui::Node*> popups, std::function<bool()> alsoWhile)
    : popups_(std::move(popups)), alsoWhile_(std::move(alsoWhile)) {}

bool PagePopups::AnyOpen() const {
    return std::ranges::any_of(popups_, &ui::Node::IsSwitchedOn) || (alsoWhile_ && alsoWhile_());
}

// The wrapper keeps this pointer, so the object must stay in place as long as the button does.
ui::Action PagePopups::Guarded(ui::Action action) const {
    return [this, action = std::move(action)] {
        if (!AnyOpen()) action();
    };
}

}  // namespace kw::social
