#pragma once

#include "maps/warchess/board/board_state.h"
#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::maps {

/// The scrolling board: the views of its cells, the tokens of its armies, the path arrow and the camera.
class BoardView {
public:
    BoardView(ui::Node& parent, BoardState& state);

    /// Replaces the board, and centres the view on its starting cell.
    void InitZhanqiMap(std::string_view info);
    /// The same, but the view stays where it is.
    void UpdateZhanqiMap(std::string_view info);
    /// The same from a stored rewind point, without the server.
    void UpdateZhanqiMap(const ZhanqiTimeLeap& point) { UpdateZhanqiMap(state_.zhanqimap->TextAt(point)); }
    const ZhanqiArmy& AddArmy(std::string_view info);
    /// From the list of every army that stays on the board.
    void UpdateArmies(std::string_view info);

    /// Makes that token, or none, the selected one.
    void Select(ZhanqiArmyManager* token);
    /// A guard is drawn above the army that it covers; the other tokens keep the order of their armies.
    void HuweiDepthup(ZhanqiArmyManager& guard);
    void HuweiDepthDown();
    /// Marks where the army can go and what it can strike.
    void ShowCanmove(const ZhanqiArmy& army);
    void ClearMoveTag();
    /// A search that starts afresh takes the costs of the last one away, and leaves the marks.
    void ClearCosts();
    void CloseChooseTags();
    /// Hides the arrow when both are the same cell.
    void ShowMovLujing(const ZhanqiNode& from, const ZhanqiNode& to);
    void HideMovLujing();
    /// Walks the token there along the links of the last search.
    void Move(ZhanqiArmyManager& token, ZhanqiNode& target, ui::Action onArrival);

    /// Scrolls to the cell and stays on it for a while. The action queue waits until that is over.
    void SetCenter(GridPos cell, float staySeconds = 0);
    void StopScrolling() { scrolling_.Cancel(); }

    Signal<ZhanqiNodePref&> cellPressed;
    Signal<ZhanqiArmyManager&> tokenPressed;
    Signal<> marginPressed, scrollEnded;

private:
    /// From the token's cell to the cell that the player points at.
    struct Arrow {
        ui::Point from, to;
        bool operator==(const Arrow&) const = default;
    };

    void AddToken(const std::shared_ptr<ZhanqiArmy>& army);
    ui::Point PlaceOf(GridPos cell) const;
    /// The point of the layers that is in the middle of the view.
    ui::Point Focus();
    void FocusOn(ui::Point point);
    /// The nearest focus at which the view shows no more of the margin than it must.
    ui::Point WithinCells(ui::Point focus);
    /// Keeps a walking token in view.
    void CheckBianyuan(ui::Point walker, float stride);
    void ScreenMoveOver();

    BoardState& state_;
    ui::ScrollView& view_;
    ui::Pressable& margin_;
    ui::Stack& layers_;
    ui::Panel& zhanqinodegrid;
    ui::Canvas<Arrow>& lujingsprite;
    ui::Panel& zhanqiarmygrid;
    ui::Panel& overlay_;
    ui::Job scrolling_;
};

}  // namespace kw::maps
