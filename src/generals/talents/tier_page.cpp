/*
 * Lays the talents of one tier out as a tree and paints its boughs behind their cells. Plant
 * assigns rows with Arranged, turns them into disc centres with Places, and makes a cell for each
 * talent with the boughs that lead to it. Boughs and tips_ run in parallel, so UpdateShow can look
 * up the talent at each tip and mark its bough as learnt. Each call of Plant makes the cell
 * pointers of the earlier one invalid.
 */
#include "generals/talents/tier_page.h"

#include <map>

#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "ui/painter.h"
#include "ui/widgets/canvas.h"

namespace kw::generals {
namespace {

constexpr int kMostInARow = 4;
constexpr float kWidth = ui::theme::kContentWidth, kLeastHeight = 540, kTrunkHeight = 56, kWidestPitch = 122;
constexpr float kTrunkWidth = 20, kThinnestBough = 6;
constexpr Colour kBark = Colour::Hex(0x6B4528);

using Rows = std::vector<std::vector<const Talent*>>;

/// From the ground up. A talent stands above the earlier ones that it needs, or higher still when that row is full.
Rows Arranged(const Records<Talent>& talents) {
    Rows rows;
    std::map<std::string, std::size_t> rowOf;
    for (const auto& talent : talents) {
        std::size_t row = 0;
        for (const TalentNeed& need : NeededTalents(*talent)) {
            // Needs from another page or from later in the list are ignored. If a needed talent
            // sits in row 1, this one starts its search at row 2.
            if (rowOf.contains(need.name)) row = std::max(row, rowOf[need.name] + 1);
        }
        while (row < rows.size() && rows[row].size() == kMostInARow) ++row;
        if (row == rows.size()) rows.emplace_back();
        rows[row].push_back(talent.get());
        rowOf[talent->name] = row;
    }
    return rows;
}

/// The centre of each talent's disc.
std::map<std::string, ui::Point> Places(const Rows& rows, float height) {
    std::map<std::string, ui::Point> places;
    const float rise = Ratio(height - kTrunkHeight, rows.size());
    // The y axis grows downward, so the first row is the lowest. At height 540 two rows have a
    // rise of 242, which puts them at 363 and 121, both less kWide.
    float y = height - kTrunkHeight - rise / 2 - ui::theme::kWide;
    for (const auto& row : rows) {
        const float pitch = std::min(kWidth / row.size(), kWidestPitch);
        // Centres the row: three talents at a pitch of 122 stand 122 left of the middle, on it,
        // and 122 right of it.
        float x = (kWidth - pitch * (row.size() - 1)) / 2;
        for (const Talent* talent : row) {
            places[talent->name] = {x, y};
            x += pitch;
        }
        y -= rise;
    }
    return places;
}

/// A curve that leaves its foot upward and tapers toward its tip.
void PaintCurve(ui::Painter& painter, ui::Point from, ui::Point to, float width, Colour colour) {
    constexpr int kSteps = 10;
    const ui::Point bend{to.x, std::lerp(from.y, to.y, 0.35f)};
    ui::Point last = from;
    for (int step = 1; step <= kSteps; ++step) {
        const float share = static_cast<float>(step) / kSteps;
        const ui::Point next = Lerp(Lerp(from, bend, share), Lerp(bend, to, share), share);
        // Each piece runs a tenth too far so that it overlaps the next. The width falls from 0.96
        // of the full one to 0.6 at the tip.
        painter.Line(last, Lerp(last, next, 1.1f), width * (1 - 0.4f * share), colour);
        last = next;
    }
}

}  // namespace

TierPage::TierPage(std::string name, core::Game& game)
    : Widget(std::move(name)), game_(game), tree_(Content().Add<ui::Canvas<std::vector<Bough>>>("tree", PaintTree)) {
    Fill().Hidden();
}

std::vector<TianfuTreeNode*> TierPage::Plant(const Records<Talent>& talents) {
    const Rows rows = Arranged(talents);
    // A row takes 98 for the cell and 14 for the gap, so four rows need 504 and get the least
    // height of 540, while five get 616.
    const float height = std::max(kLeastHeight, kTrunkHeight + rows.size() * (TianfuTreeNode::kSize.height + 14));
    const auto places = Places(rows, height);
    const ui::Point toCellCentre{0, (TianfuTreeNode::kSize.height - TianfuTreeNode::kDiameter) / 2};

    tree_.Size(kWidth, height).DestroyChildren();
    std::vector<Bough> boughs;
    tips_.clear();
    std::vector<TianfuTreeNode*> cells;
    for (const auto& talent : talents) {
        const ui::Point place = places.at(talent->name);
        const float width = std::lerp(kThinnestBough, kTrunkWidth * 0.7f, place.y / height);
        const std::size_t before = boughs.size();
        for (const TalentNeed& need : NeededTalents(*talent)) {
            if (places.contains(need.name)) boughs.push_back({places.at(need.name), place, width});
        }
        // A talent with no needed one on this page grows from the trunk, its foot 16 above the
        // lower edge.
        if (boughs.size() == before) boughs.push_back({{kWidth / 2, height - 16}, place, kTrunkWidth});
        // Fills only the entries added in this turn, so a talent with two boughs has its name
        // there twice.
        tips_.resize(boughs.size(), talent->name);
        cells.push_back(&tree_.Add<TianfuTreeNode>(game_, talent->name).PlaceAt(place + toCellCentre));
    }
    tree_.Draw(std::move(boughs));
    UpdateShow();
    ScrollToEnd();
    return cells;
}

void TierPage::UpdateShow() {
    std::vector<Bough> boughs = tree_.Drawn();
    for (std::size_t bough = 0; bough < boughs.size(); ++bough) {
        const auto tip = game_.state.GetTianfutree(tips_[bough]);
        boughs[bough].learnt = tip && tip->lv > 0;
    }
    tree_.Draw(std::move(boughs));
}

void TierPage::PaintTree(ui::Painter& painter, ui::Extent size, const std::vector<Bough>& boughs) {
    constexpr float kCrown = 170, kVein = 3;
    // Leaves, bark and gold are painted in separate passes, so that the leaves of one bough never
    // cover the wood of another.
    for (const Bough& bough : boughs) {
        const ui::Rect leaves{bough.to.x - kCrown / 2, bough.to.y - kCrown / 2, kCrown, kCrown};
        painter.Picture("skin/glow", leaves, {.tint = ui::theme::kJade.WithAlpha(0.55f)});
    }
    for (const Bough& bough : boughs) PaintCurve(painter, bough.from, bough.to, bough.width, kBark);
    for (const Bough& bough : boughs) {
        if (bough.learnt) PaintCurve(painter, bough.from, bough.to, kVein, ui::theme::kGold);
    }
    painter.Picture("icon/cloud", {size.width / 2 - 96, size.height - 44, 110, 44});
    painter.Picture("icon/cloud", {size.width / 2 - 24, size.height - 44, 110, 44}, {.tint = {}, .mirrored = true});
}

}  // namespace kw::generals
