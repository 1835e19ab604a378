/*
 * Draws the formation as a scrolling field of stage markers joined by lines. ShowStages takes the
 * server's stages, creates or updates a marker for each by its position, and then has the lines
 * drawn anew from the markers' records. A tap hands the marker's shared record to the map's pick
 * callback. Markers are added but not removed, so a stage missing from a later list keeps its last
 * look.
 */
#include "social/alliance/bagua/bagua_map.h"

#include "base/text.h"
#include "social/alliance/activities/stage_marker.h"
#include "social/alliance/scenery.h"
#include "ui/painter.h"
#include "ui/widgets/canvas.h"

namespace kw::social {
namespace {

namespace theme = ui::theme;

/// The formation's columns and rows run from 0 to this.
constexpr int kLastLine = 12;
constexpr float kStageSide = 44, kPitch = 50, kBorder = 110;
// Twelve steps of 50 and a border of 110 on both sides make a field 820 wide and high.
constexpr float kFieldSide = kLastLine * kPitch + 2 * kBorder;

// Stage (0, 0) lies at (110, 110) and stage (12, 12) at (710, 710), so the border stays free
// around the outer stages.
ui::Point SiteOf(int x, int y) {
    return ui::Point{kBorder, kBorder} + ui::Point{static_cast<float>(x), static_cast<float>(y)} * kPitch;
}

ui::Node& AddKongming(ui::Node& field) {
    ui::Stack& marker = field.Add<ui::Stack>("baguakongmingnode").Fill().Hidden();
    AddExtra(marker, {"诸葛亮", "策"}, SiteOf(0, 0) + ui::Point{-50, 16}, 0.75f);
    return marker;
}

}  // namespace

/// A stage of the formation: a flag once it is taken, until then the first character of its type.
class BguaNodeManager : public StageMarker {
public:
    // The callback is held by reference, so it must outlive the marker; ShowStages passes the
    // map's own pick_. The marker is placed once, here, and UpdateShow doesn't move it.
    BguaNodeManager(const BaguaNode& stage, const BaguaMap::Pick& pick)
        : StageMarker("BguaNodeManager", kStageSide, [this, &pick] { pick(nodeinfo); }),
          nodeinfo(std::make_shared<BaguaNode>(stage)),
          disc_(OpenFace().Add<ui::Stack>().Size(40)),
          flag_(disc_.Add<ui::Sprite>("flag", "icon/flag").Size(24)),
          type_(disc_.Add<ui::Label>("type", ui::kStrong).Outlined()) {
        PlaceAt(SiteOf(stage.x, stage.y));
    }

    // Writes into the existing record instead of replacing it, so those who got the pointer from a
    // tap see the new state. A status that is neither "close" nor open leaves the face as it was.
    void UpdateShow(const BaguaNode& stage) {
        *nodeinfo = stage;
        if (stage.status == "close") ShowWenhao(stage.IsShoulingZuobiao() ? theme::kRed : theme::kWhite);
        if (!stage.IsOpen()) return;
        const bool taken = stage.IsTaken();
        // Taken is tested before leader, so a leader's stage loses its red once it is taken.
        ShowGuangdian(taken ? theme::kWhite : stage.IsLeader() ? theme::kRed : theme::kYellow);
        disc_.SetSkin(taken ? "skin/round-jade" : stage.IsLeader() ? "skin/round-red" : "skin/round");
        flag_.SetShown(taken);
        type_.SetShown(!taken);
        type_.SetText(FirstCharacter(stage.nodetype));
    }

    const std::shared_ptr<BaguaNode> nodeinfo;

private:
    ui::Stack& disc_;
    ui::Sprite& flag_;
    ui::Label& type_;
};

BaguaMap::BaguaMap(Pick pick)
    : Widget("formation", Direction::Both),
      pick_(std::move(pick)),
      field_(Content().Size(kFieldSide).Skin("scene/bagua").Add<ui::Canvas<std::vector<Link>>>("field", PaintLinks)),
      baguakongmingnode(AddKongming(field_)) {
    Grow();
    field_.Fill();
}

void BaguaMap::ShowStages(const std::vector<BaguaNode>& stages) {
    for (const BaguaNode& stage : stages) {
        // Stages off the grid get no marker. One at (13, 2) is skipped, one at (12, 0) is kept.
        if (std::min(stage.x, stage.y) < 0 || std::max(stage.x, stage.y) > kLastLine) continue;
        // The reference is to the map's own slot, which starts as null for a new position, so
        // assigning to it also registers the marker.
        BguaNodeManager*& view = baguanodes[{stage.x, stage.y}];
        if (!view) view = &field_.Add<BguaNodeManager>(stage, pick_);
        view->UpdateShow(stage);
    }
    // The figure stands beside the corner stage (0, 0) and appears only while that stage is known
    // and open.
    const BguaNodeManager* kongming = GetBGNDManager(0, 0);
    baguakongmingnode.SetShown(kongming && kongming->nodeinfo->IsOpen());
    // Must follow the loop, since Links reads the records that the loop has just updated.
    field_.Draw(Links());
}

void BaguaMap::ScrollToCentre() { CentreOn({kFieldSide / 2, kFieldSide / 2}); }

BguaNodeManager* BaguaMap::GetBGNDManager(int x, int y) const {
    const auto found = baguanodes.find({x, y});
    return found == baguanodes.end() ? nullptr : found->second;
}

// Looks only one step right and one step down from each stage, so a pair is linked once: (3, 4)
// finds (4, 4), but (4, 4) doesn't look back. A neighbour without a marker gives no line.
std::vector<BaguaMap::Link> BaguaMap::Links() const {
    std::vector<Link> links;
    for (const auto& [position, view] : baguanodes) {
        const BaguaNode& from = *view->nodeinfo;
        for (const BguaNodeManager* next : {GetBGNDManager(from.x + 1, from.y), GetBGNDManager(from.x, from.y + 1)}) {
            if (!next) continue;
            const BaguaNode& to = *next->nodeinfo;
            links.push_back({SiteOf(from.x, from.y), SiteOf(to.x, to.y), from.IsOpen() && to.IsOpen()});
        }
    }
    return links;
}

void BaguaMap::PaintLinks(ui::Painter& painter, ui::Extent, const std::vector<Link>& links) {
    for (const Link& link : links) {
        painter.Line(link.from, link.to, link.lit ? 4 : 1.5f,
                     link.lit ? theme::kGoldLight : theme::kGold.WithAlpha(0.3f));
    }
}

}  // namespace kw::social
