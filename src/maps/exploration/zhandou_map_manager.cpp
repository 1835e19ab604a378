/*
 * Runs the army's walk over the exploration map. A press on the grid or a tap on a neighbour
 * passes MayEnter, is applied to the client's map at once by Enter, and is told to the server by
 * the action from StepReport; the answer arrives in OnNode. Resting goes the other way round: the
 * request is sent first, and the map changes only in OnRested. The current map lives in the shared
 * game state and can be absent or replaced between calls, so it is fetched anew each time.
 */
#include "maps/exploration/zhandou_map_manager.h"

#include "base/log.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "maps/exploration/exploration_rules.h"
#include "maps/exploration/map_grid.h"
#include "maps/exploration/map_log.h"
#include "maps/exploration/neighbour_view.h"
#include "maps/exploration/node_cell.h"
#include "maps/exploration/small_map.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

/// The chapter in which the player is taught to rest.
constexpr int kPrologue = 0;

// The alarm holds the log by reference, so the log must outlive it.
core::MapInfo::Alarm AlarmInto(MapLog& log) {
    return [&log](const std::string& line) { log.AddMsg(line, "r"); };
}

}  // namespace

// Members are built in the order in which the class declares them. The frame has to stay first,
// because the later ones take its log, views or page.
ZhandouMapManager::ZhandouMapManager(core::Game& game)
    : frame(game.screens.zhandoumap, [this] { OnClickChetui(); }),
      flow(game, frame.log),
      arrivals(game, flow, frame.log),
      neighbours(frame.views.Add<NeighbourView>([this](MapNodePref& cell) { OnNeighbourTap(cell); })),
      game_(game),
      nodeInter(frame.views.Add<MapGrid>([this](const Heading& heading) { OnPress(heading); })),
      smallmapInter(frame.views.Add<SmallMap>()),
      bag_(game, frame.page, frame.log),
      chetuiTip_(frame.page.Add<ui::Popup>("chetuiTip", "撤退")) {
    // The neighbour view is added before the grid but has to lie over it, hence the explicit
    // order.
    nodeInter.SetOrder(0);
    ConnectButtons();
    FollowReplies();
    game.signals.mapOpened.Connect([this] { MapInit(); });
    game.screens.zhandoumap.WhenShown([this] { UpdateShow(); });
    game.screens.zhandoumap.WhenHidden([this] { CloseChetuiTip(); });
}

void ZhandouMapManager::ConnectButtons() {
    frame.comments.OnTap([this] { commentsAsked.Emit(); });
    frame.rest.OnTap([this] { Rest(); });
    frame.bag.OnTap([this] { OnClickDaoju(); });
    frame.smallMap.OnTap([this] { SmallMapOpen(); });
    frame.nodesMap.OnTap([this] { NodesMapOpen(); });
    chetuiTip_.Body()
        .Add<ui::Parchment>()
        .Padding(14, 28)
        .Add<ui::Label>("question", "撤退将结束本次探索，确定吗？")
        .Centred();
    chetuiTip_.Footer().Add<ui::Button>("CloseChetuiTip", "取消", [this] { CloseChetuiTip(); });
    chetuiTip_.Footer().Add<ui::Button>("Chetui", "撤退", [this] { Chetui(); }).Main();
}

void ZhandouMapManager::FollowReplies() {
    game_.channel.OnReply({"clicknode", "checknode"}, [this](const core::Reply& reply) { OnNode(reply); });
    // A failed report must lift the lock as well, or the grid would go on ignoring presses.
    game_.channel.OnFailure({"clicknode", "checknode"}, [this] { iscanclick = true; });
    game_.channel.OnReply("rest", [this](const core::Reply&) { OnRested(); });
}

// Callers lean on the first test: once this is true they dereference the current map without
// asking again.
bool ZhandouMapManager::IsFree() const {
    return game_.state.currentMap && !IsBusy() && !game_.guard.IsFriendInterActive();
}

void ZhandouMapManager::MapInit() {
    const auto map = game_.state.currentMap;
    if (!map) {
        LogWarning("A map was opened, but the server has sent none");
        game_.screens.zhandoumap.Hide();
        return game_.screens.kwgame.Show();
    }
    // A step on the previous map may have gone unanswered, and its lock must not carry over to
    // this one.
    iscanclick = true;
    neighbours.Clear();
    frame.log.Clear();
    frame.Init(*map);
    frame.rest.Hide();
    frame.xiaoquanInter.Hide();
    nodeInter.MapNodeInit(*map);
    NodesMapOpen();
    // Comes last, so that the opening dialogue starts over a map that is already laid out.
    flow.Begin(map->startdia);
}

void ZhandouMapManager::InitNodes() {
    if (game_.state.currentMap) neighbours.InitNodes(*game_.state.currentMap);
}

void ZhandouMapManager::UpdateShow() {
    if (game_.state.currentMap) frame.UpdateShow(*game_.state.currentMap);
}

void ZhandouMapManager::OnPress(const Heading& heading) {
    const auto map = game_.state.currentMap;
    if (!map || nodeInter.IsMoving() || !iscanclick || game_.channel.isSending) return;
    const mapnodenewpref* target = nodeInter.GetNode(map->zhujue.x + heading.dx, map->zhujue.y + heading.dy);
    if (!target) return;
    // Shown before MayEnter is asked, so a refused step still points out its direction.
    nodeInter.ShowArrow(heading);
    if (!MayEnter(*target->node)) return;
    Enter(*target->node);
    // IsMoving guards only the slide itself. This lock also covers the time from its end until the
    // server has answered.
    iscanclick = false;
    nodeInter.SlideTo(map->zhujue, StepReport());
}

void ZhandouMapManager::OnNeighbourTap(MapNodePref& cell) {
    if (!IsFree() || !MayEnter(*cell.node) || !cell.IsSettled() || game_.channel.isSending) return;
    const core::MapInfo& map = *game_.state.currentMap;
    // Copied, because Enter overwrites zhujue: a step from {3, 4} to {4, 4} shifts the view by 1
    // and 0.
    const core::MapCell from = map.zhujue;
    Enter(*cell.node);
    neighbours.Shift(map, map.zhujue.x - from.x, map.zhujue.y - from.y, StepReport());
}

// Needs a current map. It is more than a test: a refusal may write to the log or bring up the rest
// button.
bool ZhandouMapManager::MayEnter(const core::Node& node) {
    const core::MapInfo& map = *game_.state.currentMap;
    // The cell may be left from a larger map than the server has sent since.
    if (!Leads(game_.state) || IsBusy() || Distance(node, map.zhujue) == 0 || !map.NodeAt(node.x, node.y)) return false;
    // In the prologue a weakened army cannot leave a camp until it has rested. Elsewhere, or at
    // full strength, this rule is passed over.
    if (map.zhangjieId == kPrologue && map.GetCurrentNode()->type == "营寨" && !map.IsMaxHp()) {
        game_.tips.Add("张飞：你需要点击休息来恢复士兵体力");
        frame.rest.Show();
        frame.xiaoquanInter.Show();
        return false;
    }
    if (!IsWalkable(node)) frame.log.AddMsg("这里无法行走", "w");
    return IsWalkable(node);
}

// Does no checking of its own, so MayEnter must have agreed first. zhujue is set before
// GetCurrentNode is called, so that the explored flag goes to the cell entered and not to the one
// left.
void ZhandouMapManager::Enter(const core::Node& node) {
    core::MapInfo& map = *game_.state.currentMap;
    map.RoundUp(1, AlarmInto(frame.log));
    map.zhujue = {node.x, node.y};
    map.GetCurrentNode()->istansuo = true;
    frame.log.AddMsg("你的军队进入了" + node.name, "w");
    frame.rest.SetShown(IsRestingPlace(node));
    UpdateShow();
}

ui::Action ZhandouMapManager::StepReport() {
    // The place is taken now: a reply during the slide may bring a map on which the army has not yet moved.
    return [this, place = game_.state.currentMap->zhujue] {
        game_.channel.SendWhenOpen("clicknode", fmt::format("{},{}", place.x, place.y));
    };
}

// State and grid are brought up to date before the flow acts on the reply, so that whatever it
// starts works with the new values. The lock comes off last.
void ZhandouMapManager::OnNode(const core::Reply& reply) {
    game_.state.WujiangChanges(reply.pstr4);
    game_.state.JianghunAdds(reply.pstr5);
    if (game_.state.currentMap) nodeInter.UpdateMap(*game_.state.currentMap);
    LogDebug("{}", reply.actionstatus);
    flow.OnNode(reply);
    iscanclick = true;
}

void ZhandouMapManager::Rest() {
    if (!IsFree()) return;
    const core::MapInfo& map = *game_.state.currentMap;
    // The request goes out only from a resting place and only when strength is missing; the other
    // two cases just explain themselves in the log.
    if (!IsRestingPlace(*map.GetCurrentNode())) {
        frame.log.AddMsg("城池，营寨和祠中休息可以让士兵恢复体力", "w");
    } else if (map.IsMaxHp()) {
        frame.log.AddMsg("士兵体力已经恢复最大", "w");
    } else {
        game_.channel.SetAction2000("rest");
    }
    UpdateShow();
    frame.xiaoquanInter.Hide();
}

void ZhandouMapManager::OnRested() {
    if (!game_.state.currentMap) return;
    const std::vector<std::string> lines = game_.state.currentMap->Rest(AlarmInto(frame.log));
    const int count = static_cast<int>(lines.size());
    LogDebug("{}", count);
    // Each line is passed its place counted from 1 and the total: of three lines, the first gets 1
    // and 3.
    for (int index = 0; index < count; ++index) frame.log.AddMsg(lines[index], "w", index + 1, count);
    UpdateShow();
}

void ZhandouMapManager::OnClickChetui() { chetuiTip_.Show(); }

void ZhandouMapManager::CloseChetuiTip() { chetuiTip_.Hide(); }

void ZhandouMapManager::Chetui() {
    // Differs from IsFree in not asking for a map, so a retreat can be sent without one.
    if (IsBusy() || game_.guard.IsFriendInterActive()) return;
    game_.channel.Chetui();
    CloseChetuiTip();
}

void ZhandouMapManager::OnClickDaoju() {
    if (IsFree()) bag_.Open();
}

void ZhandouMapManager::SmallMapOpen() {
    if (!IsFree()) return;
    ShowSmallMap(true);
    smallmapInter.UpdateSmallmap(*game_.state.currentMap);
}

void ZhandouMapManager::NodesMapOpen() { ShowSmallMap(false); }

// Grid and small map exclude each other, and so do their buttons: the one on show leads to the
// view that is hidden.
void ZhandouMapManager::ShowSmallMap(bool shown) {
    smallmapInter.SetShown(shown);
    frame.nodesMap.SetShown(shown);
    nodeInter.SetShown(!shown);
    frame.smallMap.SetShown(!shown);
}

}  // namespace kw::maps
