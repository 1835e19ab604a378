/*
 * Builds a titled plate row by row, starting with the heading. Line makes a new row the current
 * one, and Input and Button add to that row, so Line has to come before either of them. Buttons
 * and Note leave the current row as it is.
 */
#include "operator/common/form.h"

namespace kw::console {

Form::Form(std::string_view title) : heading_(Add<ui::Row>()) {
    Gap(ui::theme::kTight);
    heading_.Add<ui::Sprite>("ornament", "icon/diamond").Size(9);
    heading_.Add<ui::Label>("heading", title, ui::kStrong).Accent().Grow();
}

Form& Form::Line(std::string_view caption) {
    line_ = &Add<ui::Row>().Gap(6);
    if (!caption.empty()) line_->Add<ui::Label>("caption", caption, ui::kCaption).Muted();
    return *this;
}

// line_ is null until the first Line, so a form must start a line before it asks for an input.
ui::InputField* Form::Input(std::string name, std::string hint) {
    return &line_->Add<ui::InputField>(std::move(name), std::move(hint)).Grow();
}

ui::Button& Form::Button(Choice choice) {
    return line_->Add<ui::Button>(std::move(choice.name), choice.caption, std::move(choice.action)).Compact().Width(84);
}

// The elements of an initializer_list are const, so each name and action is copied into its
// button, not moved.
void Form::Buttons(int columns, std::initializer_list<Choice> choices) {
    ui::Grid& grid = Add<ui::Grid>("", columns).Gap(6, 0);
    for (const Choice& choice : choices) grid.Add<ui::Button>(choice.name, choice.caption, choice.action).Compact();
}

// The title label grows into the spare width, which pushes this one to the end of the row.
ui::Label* Form::Note(std::string name) { return &heading_.Add<ui::Label>(std::move(name)).OneLine(); }

ui::Node& AddFormList(ui::Page& page) { return page.Body().Add<ui::ScrollView>("forms").Content(); }

}  // namespace kw::console
