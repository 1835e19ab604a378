/*
 * Lays out a road through a list of stops, puts a marker on each stop and paints the landscape
 * behind them. Winding or Terraced makes the stops, the constructor turns them into a dense track,
 * and AddStop then fills them in order, so marker n belongs to stop n - 1. Markers start hidden;
 * OpenStops shows the first ones, and painting puts a lock wherever a marker is still hidden.
 */
#include "campaigns/stages/stage_road.h"

#include <algorithm>
#include <array>

#include "core/widgets/figure_frames.h"
#include "ui/art/pictures.h"
#include "ui/painter.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr float kHorizon = 250, kStep = 7, kRoadWidth = 22, kFoeScale = 0.62f;
constexpr Colour kVerge = Colour::Hex(0x8A7450), kDust = Colour::Hex(0xDCC894);

/// A point of the smooth curve between the second and the third of four points.
ui::Point CatmullRom(const std::array<ui::Point, 4>& p, float t) {
    // At t = 0 the result is p[1] and at t = 1 it is p[2], so successive legs meet; the outer
    // points only shape the bend.
    const ui::Point linear = p[2] - p[0];
    const ui::Point square = p[0] * 2 - p[1] * 5 + p[2] * 4 - p[3];
    const ui::Point cube = (p[1] - p[2]) * 3 + p[3] - p[0];
    return p[1] + (linear + (square + cube * t) * t) * (t / 2);
}

std::vector<ui::Point> TrackThrough(const std::vector<ui::Point>& stops) {
    const int last = static_cast<int>(stops.size()) - 1;
    // The end legs lack a neighbour on one side, so the end stop is used twice. With fewer than
    // two stops there is no leg, and the track stays empty.
    const auto stop = [&](int index) { return stops[std::clamp(index, 0, last)]; };
    std::vector<ui::Point> track;
    for (int leg = 0; leg < last; ++leg) {
        // Points lie about 5 apart on a straight leg: a length of 88 gives 17.6, cut to 17 steps
        // and 18 points. Stops must be more than 5 apart, since zero steps would leave nothing to
        // divide by.
        const int steps = static_cast<int>((stop(leg + 1) - stop(leg)).Length() / kStep * 1.4f);
        for (int step = 0; step <= steps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            track.push_back(CatmullRom({stop(leg - 1), stop(leg), stop(leg + 1), stop(leg + 2)}, share));
        }
    }
    return track;
}

ui::Rect Around(ui::Point centre, float side) { return {centre.x - side / 2, centre.y - side / 2, side, side}; }

}  // namespace

// Members are built in the order of their declaration, and caption is added to plate_, so plate_
// must stay declared before it.
StageMarker::StageMarker(std::string name, int stageNumber, std::string captionName)
    : Widget(std::move(name)),
      number(stageNumber),
      picture_(Add<ui::Sprite>("picture")),
      plate_(Add<ui::Stack>("plate").Height(26).Padding(ui::theme::kWide, 0).Skin("skin/pill")),
      stars_(Add<ui::Stars>("stars", 15).At(ui::Anchor::Bottom, 0, 16).Hidden()),
      caption(plate_.Add<ui::Label>(std::move(captionName), ui::kCaption).Bold().Accent().OneLine()) {
    AsColumn(-6).Items(ui::Align::Centre).Justify(ui::Align::End);
}

void StageMarker::ShowLandmark(std::string icon, float width) {
    picture_.SetPicture(std::move(icon));
    picture_.Size(width, width * 0.68f);
}

void StageMarker::ShowFoe(std::string_view general) {
    const ui::Extent size = ui::picture::kFigureSize * kFoeScale;
    picture_.SetPicture(core::FigurePicture(general));
    picture_.Size(size.width, size.height);
}

void StageMarker::SetStars(int stars) {
    stars_.SetStars(std::clamp(stars, 0, 3), 3);
    stars_.Show();
}

std::vector<ui::Point> StageRoad::Winding(int stops) {
    constexpr std::array kAcross{96.0f, 300.0f, 112.0f, 316.0f, 88.0f, 292.0f, 124.0f};
    constexpr float kFoot = kPageHeight - 72, kTop = kHorizon + 50;
    std::vector<ui::Point> points;
    for (int index = 0; index < stops; ++index) {
        // A lone stop would divide by zero without the lower limit of 1; it stands at the foot. Of
        // five stops, the third has a share of 0.5 and stands halfway up.
        const float share = static_cast<float>(index) / static_cast<float>(std::max(stops - 1, 1));
        points.push_back({kAcross[index % kAcross.size()], std::lerp(kFoot, kTop, share)});
    }
    return points;
}

std::vector<ui::Point> StageRoad::Terraced(int stops, float foot) {
    constexpr int kPerLine = 4;
    constexpr float kLeft = 60, kPitch = 95, kRise = 88;
    std::vector<ui::Point> points;
    for (int index = 0; index < stops; ++index) {
        const int line = index / kPerLine, along = index % kPerLine;
        // Odd lines run from right to left, so the road climbs straight to the next line: index 3
        // and index 4 both get column 3, at x = 345.
        const int column = line % 2 == 0 ? along : kPerLine - 1 - along;
        points.push_back({kLeft + kPitch * static_cast<float>(column), foot - kRise * static_cast<float>(line)});
    }
    return points;
}

// track_ is computed from the member stops_, which must therefore be declared before it.
StageRoad::StageRoad(std::string name, std::string_view sky, std::vector<ui::Point> stops)
    : Widget(std::move(name)), stops_(std::move(stops)), track_(TrackThrough(stops_)) {
    Height(kPageHeight).Clipped();
    SetSky(sky);
}

void StageRoad::SetSky(std::string_view sky) { SetSkin(ui::picture::Battlefield(sky)); }

void StageRoad::Place(StageMarker& marker) {
    // The name plate lies just below the road, so the picture stands on it.
    constexpr float kBelowRoad = 26;
    // The marker is not in the list yet, so the list's size is the index of its stop. Adding more
    // markers than stops makes at() throw.
    const ui::Point stop = stops_.at(markers_.size());
    // The offsets are taken from the middle of the bottom edge, so a later change of height would
    // move the marker off its stop.
    marker.At(ui::Anchor::Bottom, stop.x - ui::kScreen.width / 2, stop.y + kBelowRoad - GetLayout().height).Hide();
    markers_.push_back(&marker);
}

void StageRoad::OpenStops(std::int64_t count) {
    for (StageMarker* marker : markers_) marker->SetShown(marker->number <= count);
    // The locks are painted rather than being widgets, so they need a repaint when markers change.
    Redraw();
}

void StageRoad::PaintContent(ui::Painter& painter) const {
    PaintPines(painter);
    // The whole verge is painted before the dust; drawn point by point, each verge disc would
    // cover the road just laid beside it.
    for (const auto& [width, colour] : {std::pair{kRoadWidth + 4, kVerge}, {kRoadWidth, kDust}}) {
        for (const ui::Point point : track_) painter.Picture("skin/disc", Around(point, width), {.tint = colour});
    }
    for (const StageMarker* marker : markers_) {
        if (marker->IsSwitchedOn()) continue;
        const ui::Point stop = stops_[marker->number - 1];
        painter.Picture("skin/round", Around(stop, 40), {.tint = ui::theme::kGrey});
        painter.Picture("icon/lock", Around(stop, 20));
    }
}

/// Pines grow wherever the road leaves room, and are larger nearer the viewer.
void StageRoad::PaintPines(ui::Painter& painter) const {
    constexpr float kClearance = 38, kSpacing = 23;
    int tree = 0;
    for (float y = kHorizon + 22; y < GetLayout().height; y += kSpacing) {
        // The sequence is fixed, so pines keep their places at every repaint. On a road of 10
        // stops the first stands at x = (157 + 610) % 405 = 362.
        const ui::Point foot{static_cast<float>((++tree * 157 + static_cast<int>(stops_.size()) * 61) % 405), y};
        // The distance is measured from 14 above the tree's foot, nearer the middle of the
        // picture.
        const auto near = [foot](ui::Point point) { return (point - foot + ui::Point{0, 14}).Length() < kClearance; };
        if (std::ranges::any_of(track_, near)) continue;
        const float height = y < 420 ? 30 : y < 620 ? 40 : 52;
        painter.Picture("icon/pine", {foot.x - height / 2, foot.y - height, height, height});
    }
}

}  // namespace kw::campaigns
