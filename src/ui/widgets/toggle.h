#pragma once

#include "ui/widgets/label.h"
#include "ui/widgets/pressable.h"

namespace kw::ui {

/// A control that is checked or not. A tap flips it, then calls the action; SetChecked calls nothing.
class Toggle : public Widget<Toggle, Pressable> {
public:
    enum class Style { Chip, Box, Tab };

    Toggle(std::string name, std::string_view caption, std::function<void(bool checked)> onChange,
           Style style = Style::Chip);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    Label& Caption() { return caption_; }

    std::string_view Kind() const override { return "toggle"; }
    bool HasPicture() const override { return style_ == Style::Box; }

private:
    void PaintContent(Painter& painter) const override;

    Label& caption_;
    Style style_;
    bool checked_ = false;
};

/// A row of tabs, or of chips, of which one is chosen: at first, the first.
class Tabs : public Widget<Tabs> {
public:
    explicit Tabs(std::string name, Toggle::Style style = Toggle::Style::Tab);

    /// A tap chooses the tab, then calls the action, which may still choose another.
    Toggle& AddTab(std::string name, std::string_view caption, Action onTap);
    /// Calls no action; -1 chooses none.
    void Select(int index);
    int Selected() const { return selected_; }
    Toggle& Tab(int index) { return *tabs_.at(index); }

private:
    Toggle::Style style_;
    std::vector<Toggle*> tabs_;
    int selected_ = 0;
};

}  // namespace kw::ui
