#pragma once

#include "ui/node.h"
#include "ui/theme.h"

namespace kw::ui {

/// Gives a node class chainable layout methods that keep its type: `row.Add<Label>("name").Grow()`.
/// Derive as `class MailPref : public Widget<MailPref, Pressable>`.
template <class Self, class Base = Node>
class Widget : public Base {
public:
    using Base::Base;

    // Its size; without one it fits its content.
    Self& Width(float width) { return Set(&Layout::width, width); }
    Self& Height(float height) { return Set(&Layout::height, height); }
    Self& Size(float width, float height) { return Width(width).Height(height); }
    Self& Size(float side) { return Size(side, side); }
    Self& MinWidth(float width) { return Set(&Layout::minWidth, width); }
    Self& MinHeight(float height) { return Set(&Layout::minHeight, height); }
    Self& MaxHeight(float height) { return Set(&Layout::maxHeight, height); }
    /// Takes a share of the room that its row or column has left.
    Self& Grow(float weight = 1) { return Set(&Layout::grow, weight); }
    /// Its place across its row or column.
    Self& Aligned(Align align) { return Set(&Layout::self, align); }

    // Out of the parent's flow and padding, over its other children.
    /// At a corner or side of the parent, then moved right by dx and down by dy.
    Self& At(Anchor anchor, float dx = 0, float dy = 0) {
        Set(&Layout::anchor, anchor);
        return Put(Placement::Anchored, {dx, dy});
    }
    /// The parent's whole width, at its Top, Centre or Bottom.
    Self& Dock(Anchor anchor, float dy = 0) { return At(anchor, 0, dy).Aligned(Align::Stretch); }
    /// Its centre at a point of the parent.
    Self& PlaceAt(Point centre) { return Put(Placement::AtPoint, centre); }
    /// The whole parent.
    Self& Fill() { return Put(Placement::Filling, {}); }

    // Its children.
    Self& AsRow(float gap = theme::kGap) { return Set(&Layout::flow, Flow::Row).Gap(gap); }
    Self& AsColumn(float gap = theme::kGap) { return Set(&Layout::flow, Flow::Column).Gap(gap); }
    Self& AsGrid(int columns, float gap = theme::kGap) {
        Set(&Layout::columns, std::max(columns, 1));
        return Set(&Layout::flow, Flow::Grid).Gap(gap);
    }
    Self& Gap(float gap) { return Gap(gap, gap); }
    Self& Gap(float x, float y) {
        Set(&Layout::gapX, x);
        return Set(&Layout::gapY, y);
    }
    Self& Padding(float all) { return Padding(all, all); }
    Self& Padding(float x, float y) { return Padding({y, x, y, x}); }
    Self& Padding(Edges edges) { return Set(&Layout::padding, edges); }
    /// The children's place across the flow.
    Self& Items(Align align) { return Set(&Layout::items, align); }
    /// The children's place along the flow; Stretch spreads them from end to end.
    Self& Justify(Align align) { return Set(&Layout::justify, align); }
    /// Every child of this row that has no fixed width gets the same width.
    Self& Even() { return Set(&Layout::even, true); }

    // Its looks and traits.
    Self& Skin(std::string picture) {
        this->SetSkin(std::move(picture));
        return Me();
    }
    Self& Background(Colour colour) {
        this->SetBackground(colour);
        return Me();
    }
    Self& Tinted(Colour tint) {
        this->SetTint(tint);
        return Me();
    }
    /// Starts switched off.
    Self& Hidden() {
        this->Hide();
        return Me();
    }
    Self& Clipped() { return Mark(&Traits::clips); }
    Self& Blocking() { return Mark(&Traits::blocks); }
    Self& Opaque() { return Mark(&Traits::opaque).Blocking(); }
    Self& OwnPanel() { return Mark(&Traits::panel); }
    Self& OnParchment() { return Mark(&Traits::parchment); }
    Self& SmallOnPurpose() { return Mark(&Traits::small); }
    Self& RaisedWhenShown() { return Mark(&Traits::raises); }

private:
    Self& Me() { return static_cast<Self&>(*this); }

    template <class Value>
    Self& Set(Value Layout::*member, Value value) {
        this->EditLayout().*member = value;
        return Me();
    }
    Self& Put(Placement placement, Point point) {
        Set(&Layout::point, point);
        return Set(&Layout::placement, placement);
    }
    Self& Mark(bool Traits::*trait) {
        this->EditTraits().*trait = true;
        return Me();
    }
};

}  // namespace kw::ui
