#pragma once

#include "ui/widgets/label.h"
#include "ui/widgets/pressable.h"

namespace kw::city {

/// A lacquered sign in the city that leads to a feature.
class Plaque : public ui::Widget<Plaque, ui::Pressable> {
public:
    enum class Form {
        Upright,  ///< beside a hall
        Level,    ///< on the wall
        Gate,     ///< red, over the gate, which takes its taps too
    };

    Plaque(std::string name, std::string_view caption, Form form);

    /// Adds a hidden grey cover that takes the taps while it is shown.
    ui::Pressable& AddLocker(std::string name, ui::Action onTap);

private:
    ui::Node& board_;
    ui::Label& caption_;
};

}  // namespace kw::city
