#pragma once

#include <memory>

#include "base/signal.h"
#include "maps/exploration/arrival_rules.h"
#include "maps/exploration/map_bag.h"
#include "maps/exploration/map_flow.h"
#include "maps/exploration/map_frame.h"

namespace kw::core {
struct Node;
}

namespace kw::maps {

class MapGrid;
class MapNodePref;
class NeighbourView;
class SmallMap;
struct Heading;

/// The exploration map: the army steps through the fog, and the server says what it meets.
class ZhandouMapManager {
public:
    explicit ZhandouMapManager(core::Game& game);

    /// A dialogue is running or the bag is open.
    bool IsBusy() const { return flow.IsTalking() || bag_.IsOpen(); }
    void OnClickDaoju();
    /// Lays the four-neighbour view over the grid, until the next map opens.
    void InitNodes();

    MapFrame frame;
    MapFlow flow;
    ArrivalRules arrivals;
    NeighbourView& neighbours;
    /// The button of the map's comment board was tapped.
    Signal<> commentsAsked;

private:
    void ConnectButtons();
    void FollowReplies();
    bool IsFree() const;

    void MapInit();
    void UpdateShow();
    void OnPress(const Heading& heading);
    void OnNeighbourTap(MapNodePref& cell);
    bool MayEnter(const core::Node& node);
    void Enter(const core::Node& node);
    /// What tells the server of the step just taken, once its slide has ended.
    ui::Action StepReport();
    void OnNode(const core::Reply& reply);

    void Rest();
    void OnRested();
    void OnClickChetui();
    void CloseChetuiTip();
    void Chetui();
    void SmallMapOpen();
    void NodesMapOpen();
    void ShowSmallMap(bool shown);

    core::Game& game_;
    MapGrid& nodeInter;
    SmallMap& smallmapInter;
    MapBag bag_;
    ui::Popup& chetuiTip_;
    /// False from a step until the server has answered it.
    bool iscanclick = true;
};

}  // namespace kw::maps
