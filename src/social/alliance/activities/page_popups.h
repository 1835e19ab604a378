#pragma once

#include <functional>
#include <vector>

#include "ui/node.h"

namespace kw::social {

/// The pop-ups of an activity page. While one of them is open, the page's guarded buttons do nothing.
class PagePopups {
public:
    /// `alsoWhile` holds the buttons too, whenever it gives true.
    explicit PagePopups(std::vector<const ui::Node*> popups, std::function<bool()> alsoWhile = {});

    bool AnyOpen() const;
    /// The action, made to do nothing while AnyOpen.
    ui::Action Guarded(ui::Action action) const;

private:
    std::vector<const ui::Node*> popups_;
    std::function<bool()> alsoWhile_;
};

}  // namespace kw::social
