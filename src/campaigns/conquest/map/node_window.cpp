/*
 * Shows a large map through a small pool of views. SetCenter jumps and refills the whole pool,
 * while scrolling goes through CheckPos, which moves the pool one column or row at a time and
 * refills only the strip that came round. Throughout, lies[x][y] shows the place corner_ + (x, y),
 * so the array and corner_ must change together before a strip is filled. The moving signal is
 * emitted before any view changes its node.
 */
#include "campaigns/conquest/map/node_window.h"

#include "base/lookup.h"
#include "campaigns/conquest/map/taofanode_manager.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr float kStep = TaofanodeManager::dis;
/// A jump keeps the centre within these columns and rows.
constexpr int kFirstCentre = 6, kLastCentre = 91;

// Compared with 0 and not 1, so that a negative odd row would count too.
bool IsStaggered(int row) { return row % 2 != 0; }

}  // namespace

NodeWindow::NodeWindow(ui::Node& parent, const ConquestMap& map, const core::KWManager& state)
    : map_(map), view_(parent.Add<ui::ScrollView>("mapView", ui::ScrollView::Direction::Both).Fill()) {
    // Half a step wider than the map, to make room for the shifted odd rows.
    view_.Content().Size((kConquestSide + 0.5f) * kStep, kConquestSide * kStep);
    for (auto& column : lies) {
        for (TaofanodeManager*& view : column) {
            view = &view_.Content().Add<TaofanodeManager>(state);
            // Captures the pointer's value, not the array slot, so each handler stays with its own
            // view when the array is rotated.
            view->OnTap([this, view] {
                if (view->node) tapped.Emit(*view);
            });
        }
    }
    view_.scrolled.Connect([this] { CheckPos(); });
}

void NodeWindow::SetCenter(MapPlace place) {
    moving.Emit();
    // The top row keeps its stagger.
    const bool isright = IsStaggered(corner_.y);
    const int x = std::clamp(place.x, kFirstCentre, kLastCentre);
    int y = std::clamp(place.y, kFirstCentre, kLastCentre);
    // kCentre is odd, so the top row and the centre row have opposite parity. With corner_.y at 1,
    // asking for row 51 would put row 46 on top; stepping to 50 gives 45, odd as before.
    if (IsStaggered(y) == isright) --y;

    corner_ = {x - kCentre, y - kCentre};
    for (int nodex = 0; nodex < kColumns; ++nodex) FillColumn(nodex);
    // A view's middle lies at x + 0.5 in even rows and x + 1 in odd ones; 0.75 is halfway between.
    // Both values truncate back to x and y, which agrees with the corner_ just set.
    view_.CentreOn({(x + 0.75f) * kStep, (y + 0.5f) * kStep});
}

MapPlace NodeWindow::GetCenterNodePos() const {
    const auto& node = lies[kCentre][kCentre]->node;
    return node ? node->pos : MapPlace{};
}

TaofanodeManager* NodeWindow::GetNodeMByNode(const TaoFaNode& nd) const {
    if (!nd.pos.IsOnMap()) return nullptr;
    TaofanodeManager* view = GetNodeManagerByPos(nd.pos.x - corner_.x, nd.pos.y - corner_.y);
    // The same object is required, not merely the same place.
    return view && view->node.get() == &nd ? view : nullptr;
}

TaofanodeManager* NodeWindow::GetNodeManagerByPos(int nodex, int nodey) const {
    const auto* column = ElementAt(lies, nodex);
    return column ? ElementOr(*column, nodey) : nullptr;
}

void NodeWindow::Redraw(const TaoFaNode& node) const {
    if (TaofanodeManager* view = GetNodeMByNode(node)) view->UpdateShow(view->node);
}

void NodeWindow::CheckPos() {
    const ui::Point middle = view_.Position() + ui::Point{view_.Frame().width, view_.Frame().height} * 0.5f;
    // With the middle of the frame at 20.6 steps, the left column is 20 - 5 = 15. The limits keep
    // the whole pool on the map.
    const int left = std::clamp(Truncate(middle.x / kStep) - kCentre, 0, kConquestSide - kColumns);
    const int top = std::clamp(Truncate(middle.y / kStep) - kCentre, 0, kConquestSide - kRows);
    // Scrolling within one step ends here, without a moving signal, so it does not disturb the
    // choice.
    if (left == corner_.x && top == corner_.y) return;

    moving.Emit();
    while (corner_.x < left) LeftChange();
    while (corner_.x > left) RifhtChange();
    CheckPosY(top);
}

void NodeWindow::LeftChange() {
    // The first column's views go to the far end. With corner_.x going from 15 to 16, they are
    // refilled for column 16 + 11 = 27.
    std::ranges::rotate(lies, lies.begin() + 1);
    ++corner_.x;
    FillColumn(kColumns - 1);
}

void NodeWindow::RifhtChange() {
    std::ranges::rotate(lies, lies.end() - 1);
    --corner_.x;
    FillColumn(0);
}

void NodeWindow::CheckPosY(int top) {
    while (corner_.y != top) {
        const bool southward = corner_.y < top;
        // Rows are the inner index, so every column has to be rotated by the same step.
        for (auto& column : lies) std::ranges::rotate(column, southward ? column.begin() + 1 : column.end() - 1);
        corner_.y += southward ? 1 : -1;
        FillRow(southward ? kRows - 1 : 0);
    }
}

void NodeWindow::FillColumn(int nodex) {
    for (int nodey = 0; nodey < kRows; ++nodey) Place(nodex, nodey);
}

void NodeWindow::FillRow(int nodey) {
    for (int nodex = 0; nodex < kColumns; ++nodex) Place(nodex, nodey);
}

void NodeWindow::Place(int nodex, int nodey) {
    const MapPlace place{corner_.x + nodex, corner_.y + nodey};
    TaofanodeManager& view = *lies[nodex][nodey];
    // Place (3, 7) lies in an odd row and goes to 3.5 steps across and 7 down.
    view.SetOffset({(place.x + (IsStaggered(place.y) ? 0.5f : 0)) * kStep, place.y * kStep});
    if (auto node = map_.GetNodeByPos(place)) view.UpdateShow(std::move(node));
}

}  // namespace kw::campaigns
