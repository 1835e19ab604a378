/*
 * Lays out the row-independent parts of the lists and fills a table with caption and value pairs.
 */
#include "ui/widgets/list.h"

namespace kw::ui {

ListView::ListView(std::string name, int columns, Direction direction)
    : ScrollView(std::move(name), direction), emptyNote_(Add<Label>("empty").Muted().Centred()) {
    // ScrollView's constructor has already laid the content out by direction, so one column needs
    // nothing more.
    if (columns > 1) Content().AsGrid(columns);
    if (direction == Direction::Vertical) MinHeight(theme::kTapSize);
}

ListRow::ListRow(std::string name) : Widget(std::move(name)) {
    AsRow().Padding(10, theme::kGap).MinHeight(theme::kRowHeight);
    SetSelected(false);
}

void ListRow::SetSelected(bool selected) { SetSkin(selected ? "skin/plate-on" : "skin/plate"); }

Table::Table(std::string name, int columns, Font font) : Widget(std::move(name)), font_(font) {
    AsGrid(columns).Gap(20, 2);
}

Label& Table::AddLine(std::string name, std::string_view caption) {
    Row& line = Add<Row>().Justify(Align::Stretch);
    line.Add<Label>("caption", caption, font_).OneLine();
    return line.Add<Label>(std::move(name), font_).Accent().OneLine().RightAligned();
}

void Table::SetLines(const std::vector<Line>& lines) {
    // Labels that AddLine returned earlier go with the old lines, so keep no reference to one
    // across this call.
    DestroyChildren();
    for (const Line& line : lines) AddLine("value", line.caption).SetText(line.value);
}

}  // namespace kw::ui
