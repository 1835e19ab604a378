/*
 * Leaves the first shown page in BackStep order, whatever the order of adding; pages that share a
 * step keep theirs.
 */
#include "core/shell/back_road.h"

#include "ui/node.h"

namespace kw::core {

void BackRoad::Add(BackStep step, const ui::Node& page, std::function<void()> leave) {
    exits_.emplace(step, Exit{&page, std::move(leave)});
}

void BackRoad::Fanhui() const {
    for (const auto& [step, exit] : exits_) {
        if (!exit.page->IsShown()) continue;
        if (exit.leave) exit.leave();
        return;
    }
}

}  // namespace kw::core
