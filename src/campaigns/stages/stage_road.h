#pragma once

#include <vector>

#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::campaigns {

/// A stop on a road: a landmark or a foe over a name plate.
class StageMarker : public ui::Widget<StageMarker, ui::Pressable> {
public:
    StageMarker(std::string name, int stageNumber, std::string captionName = "name");

    /// A building, drawn that wide.
    void ShowLandmark(std::string icon, float width);
    void ShowFoe(std::string_view general);
    /// From 0 to 3.
    void SetStars(int stars);

    /// Counted from 1.
    const int number;

private:
    ui::Sprite& picture_;
    ui::Stack& plate_;
    ui::Stars& stars_;

public:
    ui::Label& caption;
};

/// A road that winds through a landscape. Its first stops are open; a lock stands at each of the others.
class StageRoad : public ui::Widget<StageRoad> {
public:
    /// The room under a page's title bar.
    static constexpr float kPageHeight = ui::kScreen.height - ui::theme::kTitleBarHeight;

    /// Stops from side to side, from the foot of a page up to the horizon.
    static std::vector<ui::Point> Winding(int stops);
    /// Stops in lines of four that turn back on each other, from `foot` upward.
    static std::vector<ui::Point> Terraced(int stops, float foot);

    StageRoad(std::string name, std::string_view sky, std::vector<ui::Point> stops);

    void SetSky(std::string_view sky);
    /// Adds the marker of the next stop, built from its number and the arguments.
    template <class Marker, class... Arguments>
    Marker& AddStop(Arguments&&... arguments) {
        Marker& marker = Add<Marker>(static_cast<int>(markers_.size()) + 1, std::forward<Arguments>(arguments)...);
        Place(marker);
        return marker;
    }
    /// Opens that many stops and closes the rest.
    void OpenStops(std::int64_t count);
    const std::vector<StageMarker*>& Markers() const { return markers_; }

private:
    void Place(StageMarker& marker);
    void PaintContent(ui::Painter& painter) const override;
    void PaintPines(ui::Painter& painter) const;

    std::vector<ui::Point> stops_;
    /// Close points along the road.
    std::vector<ui::Point> track_;
    std::vector<StageMarker*> markers_;
};

}  // namespace kw::campaigns
