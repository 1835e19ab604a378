#pragma once

#include "ui/widgets.h"

namespace kw::console {

/// A titled plate of inputs and buttons, of which the console's pages are made.
class Form : public ui::Plate {
public:
    struct Choice {
        std::string name;
        std::string_view caption;
        ui::Action action;
    };

    explicit Form(std::string_view title);

    /// Starts a new line; inputs share its width.
    Form& Line(std::string_view caption = "");
    ui::InputField* Input(std::string name, std::string hint);
    ui::Button& Button(Choice choice);
    /// Lines of their own, of equally wide buttons.
    void Buttons(int columns, std::initializer_list<Choice> choices);
    /// A label at the right end of the title.
    ui::Label* Note(std::string name);

private:
    ui::Row& heading_;
    ui::Row* line_ = nullptr;
};

/// The scrolling body of a page of forms.
ui::Node& AddFormList(ui::Page& page);

}  // namespace kw::console
