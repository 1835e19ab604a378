/*
 * Gives a cell a selection mark that starts hidden and is switched by SetSelected. A cell that
 * never adds one ignores selection.
 */
#include "core/widgets/cell.h"

#include "ui/widgets/sprite.h"

namespace kw::core {

void Cell::SetSelected(bool selected) {
    if (selecticon) selecticon->SetShown(selected);
}

void Cell::AddSelectionMark(ui::Node& face, ui::Extent size, std::string picture) {
    constexpr float kReach = 3;
    // The mark reaches 3 past each edge: a 90 by 116 face gets one of 96 by 122.
    selecticon = &face.Add<ui::Sprite>("selecticon", std::move(picture))
                      .Size(size.width + 2 * kReach, size.height + 2 * kReach)
                      .At(ui::Anchor::Centre)
                      .Hidden();
}

}  // namespace kw::core
