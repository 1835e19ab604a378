/*
 * Draws the three styles of toggle and makes a set of them exclusive. A tap flips the toggle and
 * calls its action; in Tabs that action is a wrapper that runs Select, which sets every tab
 * afresh, and then the caller's own.
 */
#include "ui/widgets/toggle.h"

#include "ui/painter.h"

namespace kw::ui {
namespace {

constexpr float kChipHeight = 34, kBoxSide = 22, kTabHeight = 48, kRestingTabDrop = 5;

}  // namespace

Toggle::Toggle(std::string name, std::string_view caption, std::function<void(bool)> onChange, Style style)
    : Widget(std::move(name)),
      caption_(Add<Label>("caption", caption, style == Style::Tab ? kStrong : Font{15}).OneLine()),
      style_(style) {
    AsRow().Height(style == Style::Tab ? kTabHeight : theme::kTapSize).MinWidth(theme::kTapSize);
    if (style == Style::Box) {
        Padding({.left = kBoxSide + theme::kGap});
    } else {
        Justify(Align::Centre).Padding(style == Style::Tab ? theme::kTight : theme::kGap, 0);
    }
    // checked_ is false already; this is for the caption's first colour and offset.
    SetChecked(false);
    // Without an action no tap is connected here, so a tap does not flip it.
    if (!onChange) return;
    OnTap([this, onChange = std::move(onChange)] {
        SetChecked(!checked_);
        onChange(checked_);
    });
}

void Toggle::SetChecked(bool checked) {
    checked_ = checked;
    const Colour lit = style_ == Style::Tab ? theme::kParchmentAccent : theme::kText;
    if (style_ != Style::Box) caption_.SetColour(checked ? lit : theme::kMuted);
    // A resting plate loses 5 at the top, so its middle lies 2.5 lower and the caption follows.
    if (style_ == Style::Tab) caption_.SetOffset({0, checked ? -1 : kRestingTabDrop / 2});
    Redraw();
}

void Toggle::PaintContent(Painter& painter) const {
    const Rect area = LocalRect();
    if (style_ == Style::Chip) {
        painter.Picture(checked_ ? "skin/chip-on" : "skin/chip", area.Inset(0, (area.height - kChipHeight) / 2));
    } else if (style_ == Style::Box) {
        painter.Picture(checked_ ? "skin/box-on" : "skin/box", {0, (area.height - kBoxSide) / 2, kBoxSide, kBoxSide});
    } else if (checked_) {
        painter.Picture("skin/tab-on", area);
    } else {
        painter.Picture("skin/tab", {0, kRestingTabDrop, area.width, area.height - kRestingTabDrop});
    }
}

Tabs::Tabs(std::string name, Toggle::Style style) : Widget(std::move(name)), style_(style) {
    AsRow(style == Toggle::Style::Tab ? 2 : theme::kTight).Even();
}

Toggle& Tabs::AddTab(std::string name, std::string_view caption, Action onTap) {
    const int index = static_cast<int>(tabs_.size());
    const auto choose = [this, index, onTap = std::move(onTap)](bool) {
        // The tapped tab has flipped itself by now, so a tap on the chosen one has cleared it;
        // Select sets it again.
        Select(index);
        if (onTap) onTap();
    };
    Toggle& tab = *tabs_.emplace_back(&Add<Toggle>(std::move(name), caption, choose, style_));
    // Honours an earlier Select too, even of a tab that did not exist yet.
    tab.SetChecked(index == selected_);
    return tab;
}

void Tabs::Select(int index) {
    selected_ = index;
    for (int i = 0; Toggle * tab : tabs_) tab->SetChecked(i++ == index);
}

}  // namespace kw::ui
