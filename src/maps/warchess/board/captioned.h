#pragma once

#include "ui/widgets/boxes.h"
#include "ui/widgets/label.h"

namespace kw::maps {

/// A row that holds a muted caption, for its value to be added to.
inline ui::Row& AddCaption(ui::Node& parent, std::string_view caption, ui::Font font = ui::kCaption) {
    ui::Row& row = parent.Add<ui::Row>().Gap(ui::theme::kTight);
    row.Add<ui::Label>("caption", caption, font).Muted();
    return row;
}

/// A caption and, after it, the label of its value, which bears the name.
inline ui::Label& AddCaptioned(ui::Node& parent, std::string_view caption, std::string name,
                               ui::Font font = ui::kCaption) {
    return AddCaption(parent, caption, font).Add<ui::Label>(std::move(name), font);
}

}  // namespace kw::maps
