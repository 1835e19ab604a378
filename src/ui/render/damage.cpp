#include "ui/render/damage.h"

namespace kw::ui {
namespace {

/// Beyond this many passes, the two whose merging wastes the fewest pixels are merged.
constexpr std::size_t kMostAreas = 8;
/// Two rectangles are drawn as one when that draws no more than this many pixels that neither needs.
constexpr float kWasteWorthAPass = 64 * 64;

float Area(Rect rect) { return rect.Empty() ? 0 : rect.width * rect.height; }

/// The pixels that drawing both as one draws in vain; overlapping pixels count as saved.
float Waste(Rect a, Rect b) { return Area(a.Union(b)) - Area(a) - Area(b) + Area(a.Intersection(b)); }

/// Outward to whole pixels.
Rect Whole(Rect rect) {
    const float left = std::floor(rect.x), top = std::floor(rect.y);
    return {left, top, std::ceil(rect.Right()) - left, std::ceil(rect.Bottom()) - top};
}

}  // namespace

void Damage::Add(Rect device) {
    Rect area = Whole(device.Intersection(target_));
    if (area.Empty()) return;
    for (auto other = areas_.begin(); other != areas_.end();) {
        if (other->Meets(area) || Waste(*other, area) <= kWasteWorthAPass) {
            area = area.Union(*other);
            areas_.erase(other);
            other = areas_.begin();
        } else {
            ++other;
        }
    }
    areas_.push_back(area);
    if (areas_.size() <= kMostAreas) return;

    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        for (std::size_t j = i + 1; j < areas_.size(); ++j) {
            if (Waste(areas_[i], areas_[j]) < Waste(areas_[cheapest.first], areas_[cheapest.second])) cheapest = {i, j};
        }
    }
    const Rect merged = areas_[cheapest.first].Union(areas_[cheapest.second]);
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
    Add(merged);
}

}  // namespace kw::ui
