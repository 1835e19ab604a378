#pragma once

#include <string>
#include <string_view>

#include "ui/widgets.h"

namespace kw::core {
class KWManager;
}

// The pictures and small views that the alliance's pages have in common.
namespace kw::social {

/// A picture from edge to edge, on which things are placed.
ui::Stack& AddScenery(ui::Node& parent, std::string picture);
/// Makes the page's Top take the whole room, for a scene or for tabs that run from edge to edge.
ui::Column& EdgeToEdge(ui::Page& page);
/// A column within the page's margins that takes the remaining height.
ui::Column& AddMarginColumn(ui::Node& parent);
/// A building or a tree that stands on that point of a scene.
ui::Sprite& AddProp(ui::Node& scenery, std::string picture, ui::Point foot, ui::Extent size);
/// A general who only dresses a scene.
struct Extra {
    std::string_view name, profession;
};

/// A breathing general who stands on that point of a scene.
void AddExtra(ui::Node& scenery, Extra general, ui::Point feet, float scale, bool facingLeft = false);
/// A row of captioned round buttons along the bottom of a map.
ui::Row& AddToolBar(ui::Node& parent);
ui::RoundButton& AddTool(ui::Row& bar, std::string name, std::string_view glyph, std::string_view caption,
                         ui::Action onTap);
/// A gold caption between two lines.
ui::Row& AddSectionTitle(ui::Node& parent, std::string_view caption);
/// Adds a caption over a number, and gives the number's label.
ui::Label& AddFigureCell(ui::Node& row, std::string name, std::string_view caption);
/// A wide pop-up of a fixed height for a list; its close button hides it.
ui::Popup& AddListPopup(ui::Node& parent, std::string name, std::string_view title, std::string closeName);

/// An alliance's round emblem: its initial, in a ring of its city level's colour.
class AllianceEmblem : public ui::Widget<AllianceEmblem> {
public:
    AllianceEmblem();
    void UpdateShow(std::string_view allianceName, int cityLevel);

private:
    ui::Sprite& disc_;
    ui::Label& initial_;
};

/// Small portraits of the generals that a line-up text names, separated by spaces.
class LineUpFaces : public ui::Widget<LineUpFaces> {
public:
    LineUpFaces(const core::KWManager& state, int most, float side);
    void UpdateShow(std::string_view lineUp);

private:
    const core::KWManager& state_;
    std::vector<ui::Sprite*> faces_;
};

/// A place in a ranking; the first three are medals.
class RankMedal : public ui::Widget<RankMedal> {
public:
    RankMedal();
    void UpdateShow(int place);

private:
    ui::Label& rank;
};

/// Fills the rows that are there when their number is right, so that a poll never takes a row from under a finger.
template <class RowView, class Items, class... Arguments>
void ShowInPlace(ui::RowsOf<RowView>& list, const Items& items, Arguments&&... arguments) {
    if (list.Rows().size() != items.size()) return list.Show(items, arguments...);
    for (std::size_t row = 0; row < items.size(); ++row) list.Rows()[row]->UpdateShow(items[row]);
}

}  // namespace kw::social
