/*
 * Draws the expedition's road and keeps markers on it for the stages received. ShowStages creates
 * or updates the markers, and LayOut then sizes the land to their number and places them. The
 * painted road and the markers take their points from the same SiteOf, so they stay together when
 * its constants change. Places count the known stages from the foot in order of index; they are
 * not the indices themselves.
 */
#include "social/alliance/expedition/expedition_map.h"

#include <cmath>

#include "base/text.h"
#include "core/widgets/portrait.h"
#include "social/alliance/activities/stage_marker.h"
#include "ui/painter.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

namespace theme = ui::theme;

/// A stage with another number has no place on the map.
constexpr int kLastStage = 200;
constexpr float kStageSide = 64, kStagePitch = 92, kEndMargin = 84, kLeastHeight = 720;
constexpr float kSwing = 118, kRadiansPerStage = 1.05f;
constexpr int kRoadSteps = 8;
// The height depends on the pitch and the radians above: a full swing takes 2π / 1.05, or about
// 5.98 stages, and 5.98 * 92 is about 550, close to 552.
constexpr ui::Extent kLandTile{405, 552};
constexpr Colour kRoadEdge = Colour::Hex(0xA8905E), kRoad = Colour::Hex(0xEFE2B8);

/// A place on the road, counted in stages from its foot, on land of that height.
ui::Point SiteOf(float place, float height) {
    // The sine swings the road about the screen's centre while it climbs: place 0 lies 84 above
    // the foot, and place 1 about 102 to the right and 92 higher.
    return {ui::kScreen.Centre().x + kSwing * std::sin(place * kRadiansPerStage),
            height - kEndMargin - place * kStagePitch};
}

void PaintLand(ui::Painter& painter, ui::Extent size) {
    // The tile is as high as one whole swing of the road, and keeps its woods and hills off the road's way.
    for (float bottom = size.height; bottom > 0; bottom -= kLandTile.height) {
        painter.Picture("scene/expedition", {0, bottom - kLandTile.height - 1, kLandTile.width, kLandTile.height + 1});
    }
}

void PaintRoad(ui::Painter& painter, ui::Extent size, int stages) {
    const int steps = (stages - 1) * kRoadSteps;
    for (const auto& [width, colour] : {std::pair{18.0f, kRoadEdge}, {14.0f, kRoad}}) {
        // Starting a whole stage early carries the road to 8 below the land's lower edge, since
        // the foot's margin is 84 and the pitch 92. Without stages, steps equals the start and
        // nothing is drawn.
        for (int step = -kRoadSteps; step < steps; ++step) {
            // Each stretch reaches into the next, so that a bend shows no crack.
            const float place = static_cast<float>(step) / kRoadSteps;
            painter.Line(SiteOf(place, size.height), SiteOf(place + 1.3f / kRoadSteps, size.height), width, colour);
        }
    }
}

void PaintMap(ui::Painter& painter, ui::Extent size, const int& stages) {
    PaintLand(painter, size);
    PaintRoad(painter, size, stages);
}

Colour BossColour(int ispiandiboss) {
    if (ispiandiboss == 1) return theme::kYellow;
    return ispiandiboss == 2 ? theme::kRed : theme::kWhite;
}

}  // namespace

/// A stage on the road: the face of its first enemy, over the name of its section.
class YuanzhengNodeManager : public StageMarker {
public:
    YuanzhengNodeManager(std::shared_ptr<YuanzhengNode> stage, const ExpeditionMap::Pick& pick)
        : StageMarker("YuanzhengNodeManager", kStageSide, [this, &pick] { pick(yuanzhengnode); }),
          yuanzhengnode(std::move(stage)),
          face_(OpenFace().Add<core::Portrait>("face", 52)) {
        ui::Stack& plaque = Add<ui::Stack>().Padding(theme::kGap, 2).Skin("skin/pill").At(ui::Anchor::Bottom, 0, 18);
        plaque.Add<ui::Label>("zhang", yuanzhengnode->zhang, ui::kSmall).OneLine().Width(56).Centred();
    }

    void UpdateShow() {
        const Colour colour = BossColour(yuanzhengnode->ispiandiboss);
        if (yuanzhengnode->status == "close") ShowWenhao(colour);
        if (!IsOpen()) return;
        ShowGuangdian(colour);
        const auto& enemies = yuanzhengnode->enemys;
        // An enemy's text begins with his name, up to the first comma; an open stage without
        // enemies falls back on its section's name.
        face_.UpdateShow(enemies.empty() ? yuanzhengnode->zhang : Before(enemies.front(), ','));
        face_.frame.SetTint(colour);
    }

    bool IsOpen() const { return yuanzhengnode->status == "open"; }

    const std::shared_ptr<YuanzhengNode> yuanzhengnode;

private:
    core::Portrait& face_;
};

ExpeditionMap::ExpeditionMap(Pick pick)
    : Widget("road"), pick_(std::move(pick)), land_(Content().Add<ui::Canvas<int>>("land", PaintMap)) {
    LayOut();
}

void ExpeditionMap::ShowStages(const Records<YuanzhengNode>& stages) {
    for (const auto& stage : stages) {
        // This must come before the lookup: operator[] would leave a null marker in the map, which
        // ScrollToFront and LayOut dereference.
        if (stage->index < 0 || stage->index > kLastStage) continue;
        YuanzhengNodeManager*& view = yuanzhengnodes[stage->index];
        if (!view) view = &land_.Add<YuanzhengNodeManager>(stage, pick_);
        // A new marker holds this very record, so the copy changes nothing; a known one takes the
        // new status and enemies into its old record.
        view->yuanzhengnode->UpdateShow(*stage);
        view->UpdateShow();
    }
    LayOut();
}

void ExpeditionMap::ScrollToFront() {
    float place = 0, front = 0;
    for (const auto& [index, view] : yuanzhengnodes) {
        // The last open stage in order of index wins; with none open, the view goes to the foot.
        if (view->IsOpen()) front = place;
        ++place;
    }
    CentreOn(SiteOf(front));
}

void ExpeditionMap::LayOut() {
    // Seven stages need 6 * 92 + 168 = 720, so the least height holds up to there. The height is
    // set before the markers are placed, because SiteOf measures from it.
    const float length = (static_cast<float>(yuanzhengnodes.size()) - 1) * kStagePitch;
    land_.Height(std::max(length + 2 * kEndMargin, kLeastHeight));
    land_.Draw(static_cast<int>(yuanzhengnodes.size()));
    for (float place = 0; const auto& [index, view] : yuanzhengnodes) view->PlaceAt(SiteOf(place++));
}

ui::Point ExpeditionMap::SiteOf(float place) const { return social::SiteOf(place, land_.GetLayout().height); }

}  // namespace kw::social
