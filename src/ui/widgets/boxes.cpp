/*
 * Sets up the plain containers, whose constructors choose a layout, padding or skin through
 * chained setters and which paint nothing by themselves; Stack keeps the defaults.
 */
#include "ui/widgets/boxes.h"

namespace kw::ui {

Stack::Stack(std::string name) : Widget(std::move(name)) {}

Row::Row(std::string name) : Widget(std::move(name)) { AsRow(); }

Column::Column(std::string name) : Widget(std::move(name)) { AsColumn(); }

Grid::Grid(std::string name, int columns) : Widget(std::move(name)) { AsGrid(columns); }

Spacer::Spacer() { Grow(); }

Divider::Divider() { Height(1).Background(theme::kGoldDark.WithAlpha(0.7f)); }

Plate::Plate(std::string name) : Widget(std::move(name)) { AsColumn().Padding(theme::kWide, 10).Skin("skin/plate"); }

// Replaces the padding and the skin that the constructor chose; the column layout stays.
Plate& Plate::Fretted() { return Padding(16, 14).Skin("skin/frame"); }

Parchment::Parchment(std::string name) : Widget(std::move(name)) {
    AsColumn(theme::kTight).Padding(14, theme::kWide).Skin("skin/parchment").OnParchment();
}

Panel::Panel(std::string name) : Widget(std::move(name)) { Fill().OwnPanel(); }

}  // namespace kw::ui
