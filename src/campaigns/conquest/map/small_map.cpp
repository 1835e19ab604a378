/*
 * Draws the whole conquest map in a popup and lets the player jump to a region. The map button
 * only sends a request; its reply, handled by InitSmap, redraws the landmarks, replaces the
 * owners' markers, places the window's marker and then opens the popup. A grid of cells over the
 * same area takes the taps, and the last tapped cell is kept in choosesmapnode until Qianwang
 * hands its place to the map window.
 */
#include "campaigns/conquest/map/small_map.h"

#include "campaigns/conquest/map/node_choice.h"
#include "core/shell/tips.h"
#include "ui/painter.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr int kCellsAcross = 7;
constexpr float kSide = 350, kNodeSide = kSide / kConquestSide;
constexpr Colour kOwn{0.01f, 1, 0}, kEmptyLand{1, 1, 0}, kRival{0.01f, 1, 1};
constexpr Colour kPlain = Colour::Hex(0x4A4A34), kWilds = Colour::Hex(0x2F4048);

/// A held node: "x_y_code".
struct Holding {
    // "12_30_s" is place (12, 30) in the player's own colour. Any code other than "s" and "k"
    // counts as a rival's.
    explicit Holding(std::string_view text) {
        const Fields fields(text, '_');
        place = {fields.Int(0), fields.Int(1)};
        colour = fields.View(2) == "s" ? kOwn : fields.View(2) == "k" ? kEmptyLand : kRival;
    }

    MapPlace place;
    Colour colour;
};

ui::Point PointOf(MapPlace place) { return {place.x * kNodeSide, place.y * kNodeSide}; }

// Multiplies before dividing, because the division drops fractions. Of the 7 cells, index 3 gives
// 7/14 of the side, its exact half, and index 0 gives 1/14.
int MiddleOfCell(int index) { return (2 * index + 1) * kConquestSide / (2 * kCellsAcross); }

}  // namespace

/// A cell of the small map, which stands for the place at its middle.
class ShangluoSmapNode : public ui::Widget<ShangluoSmapNode, ui::Pressable> {
public:
    explicit ShangluoSmapNode(MapPlace place)
        : Widget("ShangluoSmapNode"), place(place), mark_(Add<ui::Sprite>("mark", "skin/reach").Fill()) {
        Height(kSide / kCellsAcross);
        ChangeColor(false);
    }

    // An unchosen cell is kept faintly visible, not hidden, so the land beneath shows through and
    // the grid can still be seen.
    void ChangeColor(bool chosen) {
        mark_.SetTint(chosen ? ui::theme::kRed : ui::theme::kWhite);
        mark_.SetOpacity(chosen ? 1 : 0.12f);
    }

    const MapPlace place;

private:
    ui::Sprite& mark_;
};

// The canvas paints the plain ground first and the landmarks over it. Its list comes from
// InitSmap's call to Draw, so nothing about the nodes is read here.
ConquestSmallMap::ConquestSmallMap(TaofaManager& manager, NodeChoice& choice)
    : manager_(manager),
      choice_(choice),
      smap(manager.AddPopup("smap", "天下大势", "CloseSmap")),
      land_(smap.Body().Add<ui::Canvas<std::vector<Landmark>>>(
          "land",
          [](ui::Painter& painter, ui::Extent size, const std::vector<Landmark>& landmarks) {
              painter.Fill({0, 0, size.width, size.height}, kPlain);
              for (const Landmark& landmark : landmarks) painter.Fill(landmark.area, landmark.colour);
          })),
      smapc(land_.Add<ui::Stack>("smapc").Fill()),
      self(land_.Add<ui::Sprite>("self", "skin/brackets").Tinted(ui::theme::kGoldLight).Size(30, 40)) {
    land_.Size(kSide).Aligned(ui::Align::Centre).Clipped();
    AddCells();
    AddLegend();
    smap.Footer().Add<ui::Button>("Qianwang", "前往", [this] { Qianwang(); }).Main();
    // The button does not open the popup itself; that waits for the reply, so the holdings are
    // fresh whenever it appears.
    manager.AddControl("OpenSmap", "小地图", manager.Sends("opensmap"));
    manager.OnText("opensmap", [this](const core::Reply& reply) { InitSmap(reply.pstr); });
}

void ConquestSmallMap::AddCells() {
    ui::Grid& smapnodes = land_.Add<ui::Grid>("smapnodes", kCellsAcross).Gap(0).Fill();
    for (int index = 0; index < kCellsAcross * kCellsAcross; ++index) {
        // Cells run row by row: index 10 is column 3, row 1, and stands for the place half way
        // across and 3/14 down.
        auto& cell = smapnodes.Add<ShangluoSmapNode>(
            MapPlace{MiddleOfCell(index % kCellsAcross), MiddleOfCell(index / kCellsAcross)});
        cell.OnTap([this, &cell] {
            // The old cell is faded before the new one is lit, so tapping the same cell twice
            // leaves it lit.
            if (choosesmapnode) choosesmapnode->ChangeColor(false);
            choosesmapnode = &cell;
            cell.ChangeColor(true);
        });
    }
}

void ConquestSmallMap::AddLegend() {
    ui::Row& legend = smap.Body().Add<ui::Row>().Justify(ui::Align::Centre).Gap(ui::theme::kTight);
    // Uses the same colour constants as the drawing, so the two cannot drift apart. Impassable
    // land gets no entry.
    for (const auto& [caption, colour] :
         {std::pair{"我方", kOwn}, {"他人", kRival}, {"空地", kEmptyLand}, {"城关", ui::theme::kBad}}) {
        legend.Add<ui::Stack>().Size(8).Background(colour);
        legend.Add<ui::Label>("caption", caption, ui::kCaption).Muted().MinWidth(44);
    }
}

std::vector<ConquestSmallMap::Landmark> ConquestSmallMap::Landmarks() const {
    std::vector<Landmark> landmarks;
    for (int y = 0; y < kConquestSide; ++y) {
        for (int x = 0; x < kConquestSide; ++x) {
            const auto node = manager_.map.GetNodeByPos({x, y});
            // Places without a node are passed over, as is ordinary land, which the canvas ground
            // already covers. A node that is both kinds takes the fortress colour below.
            if (!node || !(node->IsImpassable() || node->IsFortress())) continue;
            const ui::Point corner = PointOf({x, y});
            landmarks.push_back(
                {{corner.x, corner.y, kNodeSide, kNodeSide}, node->IsFortress() ? ui::theme::kBad : kWilds});
        }
    }
    return landmarks;
}

void ConquestSmallMap::InitSmap(std::string_view info) {
    const Records<Holding> holdings = ReadRecords<Holding>(info, '|');
    // The chosen node's panel would otherwise stay up behind the popup.
    choice_.Deselect();
    land_.Draw(Landmarks());
    // When the centre view has no node its place is (0, 0), and the marker then sits in the top
    // left corner.
    self.PlaceAt(PointOf(manager_.window.GetCenterNodePos()));
    // Markers from the last opening go first, or they would pile up and show former owners. The
    // cell chosen earlier is not reset and remains ready for Qianwang.
    smapc.DestroyChildren();
    for (const auto& holding : holdings) {
        if (!holding->place.IsOnMap()) continue;
        smapc.Add<ui::Stack>("smapguishupref").Size(4).Background(holding->colour).PlaceAt(PointOf(holding->place));
    }
    smap.Show();
}

void ConquestSmallMap::Qianwang() {
    // With no cell tapped yet the popup stays open, so the player can pick one.
    if (!choosesmapnode) return manager_.game.tips.Add("先点击想要前往的地点");
    smap.Hide();
    // The window limits how near the edge it centres and may shift a row, so the jump can land
    // slightly off the cell's place.
    manager_.window.SetCenter(choosesmapnode->place);
}

}  // namespace kw::campaigns
