#pragma once

#include <vector>

#include "ui/node.h"

namespace kw::core {

/// Knows the pop-ups during which most buttons of the game do nothing.
class PopupGuard {
public:
    /// The pop-up counts whenever it is shown.
    void Watch(ui::Node& popup) { popups_.emplace_back(&popup); }

    bool IsFriendInterActive() const;

    /// The action, made to do nothing while such a pop-up is shown.
    ui::Action Guarded(ui::Action action) const;

private:
    std::vector<ui::Ref<>> popups_;
};

}  // namespace kw::core
