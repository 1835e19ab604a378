/*
 * Draws the shared map in layers for cells, arrow, tokens and overlay, passes taps on as signals,
 * and moves the camera. Loading a board drops the selection and the old views, swaps the map, and
 * builds new views from it. ShowCanmove marks the result of a path search, and Move walks along
 * the links that a search leaves on the cells. The camera is steered by its focus, the point of
 * the layers at the middle of the view.
 */
#include "maps/warchess/board/board_view.h"

#include <numbers>

#include "maps/warchess/board/zhanqi_army_manager.h"
#include "maps/warchess/board/zhanqi_node_pref.h"
#include "ui/painter.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

using ui::theme::kCellSize;

constexpr float kBorder = 90;
constexpr float kScrollPixelsPerSecond = 2 * ui::kPixelsPerUnit;
/// A scroll centres no cell that is nearer than this to a side of the board, or to its top or bottom.
constexpr int kSideCells = 2, kEndCells = 4;

constexpr std::size_t kLongestWalk = 100;
/// A token that has left its army's cell finds its way as a rider with this move would.
constexpr int kDetourMove = 5;

// The two points must differ, because the direction is divided by their distance; ShowMovLujing
// hides the arrow when the cells are the same. From (0, 0) to (100, 0) the head is centred on x =
// 66, short of the target. The dark line is 3 wider than the light one over it, which leaves a rim
// of 1.5 on each side.
void PaintArrow(ui::Painter& painter, ui::Point from, ui::Point to) {
    constexpr float kHead = 30, kShaft = 9, kShortOfToken = 34;
    const ui::Point along = (to - from) * (1 / (to - from).Length());
    const ui::Point head = to - along * kShortOfToken;
    const float degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
    painter.Line(from - along, head, kShaft + 3, ui::theme::kGoldDark);
    painter.Line(from, head, kShaft, ui::theme::kGoldLight);
    painter.Picture("icon/right", {head.x - kHead / 2, head.y - kHead / 2, kHead, kHead},
                    {.tint = ui::theme::kGoldLight, .degrees = degrees});
}

/// The focus nearest to the wanted one at which a view of that length stays on the cells, or else their middle.
float KeepOnCells(float wanted, float view, int cells) {
    // Cells 800 long in a view of 300 give a slack of 250 around the middle, 490, so the focus
    // stays within 240 and 740; at 240 the view begins at 90, just past the border. If the view is
    // longer than the cells, the slack is 0 and the focus is their middle.
    const float length = cells * kCellSize, slack = std::max(length - view, 0.0f) / 2, middle = kBorder + length / 2;
    return std::clamp(wanted, middle - slack, middle + slack);
}

/// How far a point that is `offset` from the middle of a view has strayed into its outermost cell.
float Overstep(float offset, float view) {
    // With a view of 400 and cells of 80, the limit is 120: an offset of 150 gives 30, -150 gives
    // -30, and 100 gives 0.
    const float most = std::max(view / 2 - kCellSize, 0.0f);
    return offset - std::clamp(offset, -most, most);
}

}  // namespace

// The callbacks here and on the tokens and cells capture this, so the view must stay at one
// address while they live.
BoardView::BoardView(ui::Node& parent, BoardState& state)
    : state_(state),
      view_(parent.Add<ui::ScrollView>("boardView", ui::ScrollView::Direction::Both).OwnPanel()),
      margin_(view_.Content().Add<ui::Pressable>("ClickBianyuan", [this] { marginPressed.Emit(); })),
      layers_(view_.Content().Add<ui::Stack>("layers")),
      zhanqinodegrid(layers_.Add<ui::Panel>("zhanqinodegrid").OwnPanel()),
      lujingsprite(layers_.Add<ui::Canvas<Arrow>>(
          "lujingsprite",
          [](ui::Painter& painter, ui::Extent, const Arrow& arrow) { PaintArrow(painter, arrow.from, arrow.to); })),
      zhanqiarmygrid(layers_.Add<ui::Panel>("zhanqiarmygrid").OwnPanel()),
      overlay_(layers_.Add<ui::Panel>("overlay")) {
    margin_.Fill().Background(ui::theme::kLacquer);
    lujingsprite.Fill().Hidden();
}

void BoardView::InitZhanqiMap(std::string_view info) {
    UpdateZhanqiMap(info);
    // Comes after the update, because PlaceOf and WithinCells read the size of the new map.
    FocusOn(WithinCells(PlaceOf({state_.zhanqimap->cx, state_.zhanqimap->cy})));
}

void BoardView::UpdateZhanqiMap(std::string_view info) {
    // Parsed before anything is torn down, since the rewind overload takes its text from the map
    // that is about to be replaced.
    auto map = std::make_unique<ZhanqiMap>(info);
    // Has to come before the tokens are destroyed: it calls the selected token, and would
    // otherwise leave currentarmy pointing at a dead one.
    Select(nullptr);
    HideMovLujing();
    for (ui::Panel* layer : {&zhanqinodegrid, &zhanqiarmygrid, &overlay_}) layer->DestroyChildren();
    state_.zhanqimap = std::move(map);
    state_.caozuostatus = InputStatus::choosingman;

    ZhanqiMap& board = *state_.zhanqimap;
    layers_.Size(board.mapwidth * kCellSize + 2 * kBorder, board.mapheight * kCellSize + 2 * kBorder);
    for (ZhanqiNode& node : board.nodes) {
        auto& cell = zhanqinodegrid.Add<ZhanqiNodePref>(node, PlaceOf(node.pos), overlay_);
        cell.OnTap([this, &cell] { cellPressed.Emit(cell); });
    }
    for (const auto& army : board.armys) AddToken(army);
}

void BoardView::AddToken(const std::shared_ptr<ZhanqiArmy>& army) {
    auto& token = zhanqiarmygrid.Add<ZhanqiArmyManager>(army, overlay_);
    token.OnTap([this, &token] { tokenPressed.Emit(token); });
    token.stepped.Connect([this](ui::Point place, float stride) { CheckBianyuan(place, stride); });
}

const ZhanqiArmy& BoardView::AddArmy(std::string_view info) {
    const auto& army = state_.zhanqimap->AddArmy(info);
    AddToken(army);
    return *army;
}

void BoardView::UpdateArmies(std::string_view info) {
    for (const auto& gone : state_.zhanqimap->UpdateArmies(info)) {
        // Deselects first, so that currentarmy does not go on pointing at a token that has been
        // removed.
        if (gone->manager == state_.currentarmy) Select(nullptr);
        gone->manager->Remove();
    }
    for (const auto& army : state_.zhanqimap->armys) {
        army->manager->UpdateShow();
        army->manager->UpdateAction();
    }
}

// The old token is released before the new one is marked, so selecting the same token twice leaves
// it selected.
void BoardView::Select(ZhanqiArmyManager* token) {
    if (state_.currentarmy) state_.currentarmy->SetSelected(false);
    state_.currentarmy = token;
    if (token) token->SetSelected(true);
}

void BoardView::HuweiDepthup(ZhanqiArmyManager& guard) { guard.BringToFront(); }

void BoardView::HuweiDepthDown() {
    // Tokens that are still guarding are skipped and use up no number: of armies A, B and C with B
    // on guard, A gets 0 and C gets 1.
    for (int index = 0; const auto& army : state_.zhanqimap->armys) {
        if (!army->manager->ishuweiing) army->manager->SetOrder(index++);
    }
}

void BoardView::ShowCanmove(const ZhanqiArmy& army) {
    const Reach reach = state_.Xunlu().ShowCanmove(army);
    for (ZhanqiNode* cell : reach.affordable) cell->nodepref->ShowCanmove();
    for (ZhanqiNode* cell : reach.attackable) {
        cell->nodepref->ShowCanAttack();
        // The fight tag appears only on a cell where an enemy stands, and only while the army
        // still awaits orders; other cells in reach get just the strike mark.
        const bool prey = army.AwaitsOrders() && cell->army && cell->army->IsEnemy();
        if (prey) cell->nodepref->OpenFightTag(army.GetKezhixishu(*cell->army));
    }
    for (ZhanqiNode* cell : reach.searched) cell->nodepref->ShowCost();
}

void BoardView::ClearMoveTag() {
    HideMovLujing();
    state_.Xunlu().AllReset();
    for (ZhanqiNode& node : state_.zhanqimap->nodes) node.nodepref->HiddenCanmove();
}

void BoardView::ClearCosts() {
    for (ZhanqiNode& node : state_.zhanqimap->nodes) node.nodepref->HideCost();
}

void BoardView::CloseChooseTags() {
    for (ZhanqiNode& node : state_.zhanqimap->nodes) node.nodepref->CloseChooseTag();
}

void BoardView::ShowMovLujing(const ZhanqiNode& from, const ZhanqiNode& to) {
    lujingsprite.Draw({PlaceOf(from.pos), PlaceOf(to.pos)});
    lujingsprite.SetShown(&from != &to);
}

void BoardView::HideMovLujing() { lujingsprite.Hide(); }

void BoardView::Move(ZhanqiArmyManager& token, ZhanqiNode& target, ui::Action onArrival) {
    // The links can be followed only if the token stands on its army's cell and that cell has no
    // father, that is, the search began there. Otherwise a new search starts from the token's
    // present cell.
    const bool linksLeadElsewhere = token.nowtarget != token.army->node || token.nowtarget->fatherNode;
    if (linksLeadElsewhere) state_.Xunlu().XunluNoShow(*token.nowtarget, kDetourMove, "骑", *token.army);
    token.Walk(ParentChain(target, kLongestWalk), std::move(onArrival));
}

// Rows count from the bottom while points count from the top: on a board 10 high, cell (0, 0) lies
// 9.5 cells down and cell (0, 9) half a cell down, both plus the border.
ui::Point BoardView::PlaceOf(GridPos cell) const {
    const ui::Point cells{cell.x + 0.5f, static_cast<float>(state_.zhanqimap->mapheight) - cell.y - 0.5f};
    return ui::Point{kBorder, kBorder} + cells * kCellSize;
}

ui::Point BoardView::Focus() { return layers_.ToLocal(view_.Bounds().Centre()); }

void BoardView::FocusOn(ui::Point point) { view_.ScrollTo(view_.Position() + (point - Focus())); }

ui::Point BoardView::WithinCells(ui::Point focus) {
    const ui::Rect view = view_.Bounds();
    const ZhanqiMap& map = *state_.zhanqimap;
    return {KeepOnCells(focus.x, view.width, map.mapwidth), KeepOnCells(focus.y, view.height, map.mapheight)};
}

void BoardView::CheckBianyuan(ui::Point walker, float stride) {
    const ui::Point focus = Focus(), offset = walker - focus;
    const ui::Point stray{Overstep(offset.x, view_.Frame().width), Overstep(offset.y, view_.Frame().height)};
    if (stray == ui::Point{}) return;
    const ui::Point shift = WithinCells(focus + stray) - focus;
    // The view moves at most twice the walker's stride per step, so it catches up without a jump:
    // with a stride of 10, a shift of 50 moves 20 and a shift of 15 is done whole. Shifts below 1
    // are dropped, which also keeps the division away from zero.
    if (shift.Length() >= 1) FocusOn(focus + shift * std::min(1.0f, 2 * stride / shift.Length()));
}

void BoardView::SetCenter(GridPos cell, float staySeconds) {
    const ZhanqiMap& map = *state_.zhanqimap;
    // On a small board the bounds cross, which std::clamp does not allow, so min and max are
    // nested. A width of 10 keeps columns 2 to 7; a width of 3 gives 0.
    cell.x = std::min(std::max(cell.x, kSideCells), map.mapwidth - 1 - kSideCells);
    cell.y = std::min(std::max(cell.y, kEndCells), map.mapheight - 1 - kEndCells);
    const ui::Point from = Focus(), to = WithinCells(PlaceOf(cell));

    state_.isParsing = true;
    // Cancels the scroll or stay in progress, whose end would otherwise release the queue during
    // this one.
    StopScrolling();
    // The stay replaces the finished scroll in scrolling_, so StopScrolling can cancel either
    // phase.
    scrolling_ =
        view_.Animate((to - from).Length() / kScrollPixelsPerSecond,
                      [this, from, to](float progress) { FocusOn(ui::Lerp(from, to, progress)); },
                      [this, staySeconds] { scrolling_ = view_.After(staySeconds, [this] { ScreenMoveOver(); }); });
}

void BoardView::ScreenMoveOver() {
    // Cleared before the signal, so a listener that starts another scroll does not have its flag
    // wiped afterwards.
    state_.isParsing = false;
    scrollEnded.Emit();
}

}  // namespace kw::maps
