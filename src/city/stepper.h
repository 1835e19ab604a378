#pragma once

#include <cstddef>

#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::city {

/// One of the two buttons of a stepper.
struct Step {
    std::string name;
    std::string_view icon;
    ui::Action onTap;
};

/// Adds a label of that name between two small round buttons, and gives the label.
ui::Label& AddStepper(ui::Node& parent, std::string name, Step back, Step forth);

/// Adds a sunken line with a caption at its left; its controls follow at the right.
ui::Row& AddChoiceLine(ui::Node& parent, std::string_view caption);

/// The index after a step of 1 or -1 around a ring of that size.
constexpr int Stepped(int index, int step, std::ptrdiff_t size) {
    return static_cast<int>((index + step + size) % size);
}

}  // namespace kw::city
