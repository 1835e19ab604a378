#pragma once

#include "ui/widgets/pressable.h"

namespace kw::core {

/// The base of cards and cells: a button once its owner gives it an action, and until then only a picture.
class Cell : public ui::Widget<Cell, ui::Pressable> {
public:
    explicit Cell(std::string name) : Widget(std::move(name)) {}

    void SetSelected(bool selected);
    bool IsSelected() const { return selecticon && selecticon->IsSwitchedOn(); }

    bool Catches(ui::Point) const override { return Connected(); }
    std::string_view Kind() const override { return Connected() ? "button" : "panel"; }

protected:
    /// Adds the hidden selection mark, around a face of that size.
    void AddSelectionMark(ui::Node& face, ui::Extent size, std::string picture = "skin/selection");

private:
    ui::Node* selecticon = nullptr;
};

}  // namespace kw::core
