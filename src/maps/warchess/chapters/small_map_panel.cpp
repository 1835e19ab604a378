/*
 * Keeps the board that came with the latest hero-story line-up and draws a small picture of it on
 * request. The server's reply supplies both the board and the terms of the line-up; the board is
 * stored first, then the line-up opens. Opening the preview rebuilds the grid from the stored
 * board: one cell per node, scaled to fit the popup, with a dot for the army on it. Closing only
 * hides the popup, and the board stays for the next time.
 */
#include "maps/warchess/chapters/small_map_panel.h"

#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "maps/warchess/board/terrain_look.h"
#include "maps/warchess/chapters/sortie.h"
#include "maps/warchess/rules/zhanqi_map.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

constexpr ui::Extent kRoom{340, 520};
constexpr float kLargestCell = 44, kDotShare = 0.8f;
// Starting value for the search of the lowest own id; it stays in force when no own army has a
// lower one.
constexpr int kHighestFirstNumber = 100;

struct Dot {
    std::string_view pro;
    Colour colour;
};
constexpr Dot kDots[] = {
    {"剑", kSwordBadge}, {"枪", kSpearBadge}, {"骑", kHorseBadge}, {"弓", kBowBadge}, {"策", kScholarBadge}};

// White covers the player's armies, the first allied side and any `pro` that the table lacks; the
// rest take the colour of their row.
Colour DotColour(const ZhanqiArmy& army) {
    const Dot* dot = FindRow(kDots, &Dot::pro, army.pro);
    return !dot || army.IsOwn() || army.teamcode == ZhanqiArmy::kFirstAllySide ? kWhite : dot->colour;
}

/// A cell of the preview, with a dot for the army on it.
class ZhanqiSmallNodePref : public ui::Widget<ZhanqiSmallNodePref, ui::Sprite> {
public:
    ZhanqiSmallNodePref(const ZhanqiNode& node, float side) : Widget("ZhanqiSmallNodePref"), side_(side) {
        Size(side).OwnPanel();
        UpdateColor(node);
    }

    void UpdateColor(const ZhanqiNode& node) { SetPicture(PreviewPicture(node)); }

    void ShowArmy(const ZhanqiArmy& army, int number) {
        // The rim goes in first so that the dot covers its middle. On a cell of side 40 the dot is
        // 32 wide and the rim 35, which leaves an edge of 1.5 all round.
        Add<ui::Sprite>("rim", "skin/disc").Size(side_ * kDotShare + 3).Tinted(kInk);
        Add<ui::Sprite>("a", "skin/disc").Size(side_ * kDotShare).Tinted(DotColour(army));
        // Other armies that are neither the player's nor `issp` stay a bare dot. The "!" wins over
        // the number when an own army is `issp`.
        if (!army.issp && !army.IsOwn()) return;
        ui::Label& num = Add<ui::Label>("num", army.issp ? "!" : std::to_string(number), ui::kCaption).Bold();
        num.At(ui::Anchor::Centre);
        army.IsEnemy() ? num.Outlined() : num.Ink(kInk);
    }

private:
    float side_;
};

void AddLegend(ui::Column& body) {
    ui::Row& legend = body.Add<ui::Row>("legend").Justify(ui::Align::Centre).Gap(kTight);
    const auto add = [&](std::string_view caption, Colour colour) {
        legend.Add<ui::Sprite>("dot", "skin/disc").Size(12).Tinted(colour);
        legend.Add<ui::Label>("caption", caption, ui::kCaption).MinWidth(24);
    };
    add("我方 ", kWhite);
    // Reads the same table as `DotColour`, so a new row there appears in the legend as well.
    for (const Dot& dot : kDots) add(dot.pro, dot.colour);
}

}  // namespace

// The grid is added to the body during initialisation and the legend after it, which fixes their
// order. The reply handler keeps `this`, so the panel has to outlive any delivery of that reply.
SmallMapPanel::SmallMapPanel(core::Game& game)
    : game_(game),
      zhanqismallmapinter(game.screens.popups.Add<ui::Popup>("zhanqismallmapinter", "地图详情", "CloseSmallZhanqiMap",
                                                             [this] { CloseSmallZhanqiMap(); })),
      zhanqismallmapgrid(zhanqismallmapinter.Wide().Body().Add<ui::Stack>("zhanqismallmapgrid")) {
    AddLegend(zhanqismallmapinter.Body());
    game.channel.OnReply("zhanqiyxzchuzhan", [this](const core::Reply& reply) { OpenLineUp(reply); });
}

// Defined here, where `ZhanqiMap` is complete; the header only declares it, and `unique_ptr` needs
// the full type to destroy it.
SmallMapPanel::~SmallMapPanel() = default;

void SmallMapPanel::OpenLineUp(const core::Reply& reply) {
    // An empty first string leaves the earlier board in place and opens nothing.
    if (reply.pstr.empty()) return;
    zhanqimap = std::make_unique<ZhanqiMap>(reply.pstr2);
    OpenBoardLineUp(game_, reply.pstr, {.advice = true, .tuijianpro = reply.pstr3});
}

void SmallMapPanel::OpenSmallZhanqiMap() {
    if (!zhanqimap) return;
    const ZhanqiMap& map = *zhanqimap;
    // Own armies are numbered from 1 by their distance to the lowest own id: ids 4, 5 and 6 show
    // as 1, 2 and 3.
    int firstOwn = kHighestFirstNumber;
    for (const auto& army : map.armys) {
        if (army->IsOwn()) firstOwn = std::min(firstOwn, army->idcode);
    }

    // The tightest limit wins, rounded down to whole units: a board 12 wide and 13 high allows
    // 28.3 across and 40 down, so its cells are 28. The floor of 1 keeps huge boards from
    // vanishing.
    const float fits = std::min({kLargestCell, kRoom.width / map.mapwidth, kRoom.height / map.mapheight});
    const float side = std::max(std::floor(fits), 1.0f);
    zhanqismallmapgrid.DestroyChildren();
    zhanqismallmapgrid.Size(side * map.mapwidth, side * map.mapheight);
    for (const ZhanqiNode& node : map.nodes) {
        auto& cell = zhanqismallmapgrid.Add<ZhanqiSmallNodePref>(node, side);
        // Half a cell leads to the middle, and the vertical axis is flipped: on a board 10 high
        // with cells of 30, node (0, 0) lands at (15, 285).
        cell.PlaceAt(ui::Point{node.pos.x + 0.5f, map.mapheight - node.pos.y - 0.5f} * side);
        const ZhanqiArmy* army = map.GetArmyByPos(node.pos.x, node.pos.y);
        if (army) cell.ShowArmy(*army, army->idcode + 1 - firstOwn);
    }
    zhanqismallmapinter.Show();
}

void SmallMapPanel::CloseSmallZhanqiMap() { zhanqismallmapinter.Hide(); }

}  // namespace kw::maps
