#pragma once

#include "ui/widgets/label.h"
#include "ui/widgets/pressable.h"
#include "ui/widgets/scroll_view.h"

namespace kw::ui {

/// Gives a node rows of one class. A row has an `UpdateShow(item)` and names itself after its class.
template <class RowView>
class RowsOf {
public:
    /// Replaces the rows with one per item, each built from the arguments (which are passed on by reference).
    template <class Items, class... Arguments>
    void Show(const Items& items, Arguments&&... arguments) {
        Clear();
        for (const auto& item : items) Append(arguments...).UpdateShow(item);
    }

    template <class... Arguments>
    RowView& Append(Arguments&&... arguments) {
        RowView& row = holder_.Add<RowView>(std::forward<Arguments>(arguments)...);
        if constexpr (std::is_base_of_v<Pressable, RowView>) {
            if (onPick_) row.OnTap([this, &row] { onPick_(row); });
        }
        rows_.push_back(&row);
        if (emptyNote_) emptyNote_->Hide();
        return row;
    }

    void Remove(RowView& row) {
        std::erase(rows_, &row);
        row.Destroy();
        if (emptyNote_) emptyNote_->SetShown(rows_.empty());
    }

    void Clear() {
        for (RowView* row : std::exchange(rows_, {})) row->Destroy();
        if (emptyNote_) emptyNote_->Show();
    }

    /// What a tap on a row does; set it before there are rows.
    void OnPick(std::function<void(RowView&)> action) { onPick_ = std::move(action); }

    const std::vector<RowView*>& Rows() const { return rows_; }

protected:
    RowsOf(Node& holder, Label* emptyNote) : holder_(holder), emptyNote_(emptyNote) {}

private:
    Node& holder_;
    Label* emptyNote_;
    std::vector<RowView*> rows_;
    std::function<void(RowView&)> onPick_;
};

/// Rows that do not scroll: a column, a grid of that many columns, or (with AsRow) a row.
template <class RowView>
class Group : public Widget<Group<RowView>>, public RowsOf<RowView> {
public:
    explicit Group(std::string name, int columns = 1)
        : Widget<Group>(std::move(name)), RowsOf<RowView>(*this, nullptr) {
        columns > 1 ? this->AsGrid(columns) : this->AsColumn();
    }

    using Node::Show;
    using RowsOf<RowView>::Show;
};

/// The part of a List that does not depend on its rows.
class ListView : public ScrollView {
public:
    ListView(std::string name, int columns, Direction direction);

    /// What the list says while it has no rows.
    void SetEmptyText(std::string_view text) { emptyNote_.SetText(text); }

protected:
    Label& EmptyNote() { return emptyNote_; }

private:
    Label& emptyNote_;
};

/// Rows in a scroll view: a column, a grid of that many columns, or a horizontal strip. New rows keep the position.
template <class RowView>
class List : public Widget<List<RowView>, ListView>, public RowsOf<RowView> {
public:
    explicit List(std::string name, int columns = 1)
        : List(std::move(name), columns, ScrollView::Direction::Vertical) {}
    List(std::string name, ScrollView::Direction direction) : List(std::move(name), 1, direction) {}

    List& WhenEmpty(std::string_view text) {
        this->SetEmptyText(text);
        return *this;
    }

    using Node::Show;
    using RowsOf<RowView>::Show;

private:
    List(std::string name, int columns, ScrollView::Direction direction)
        : Widget<List, ListView>(std::move(name), columns, direction),
          RowsOf<RowView>(this->Content(), &this->EmptyNote()) {}
};

/// The usual tappable row of a list: a padded row on a plate, at least 76 high.
class ListRow : public Widget<ListRow, Pressable> {
public:
    explicit ListRow(std::string name);

    void SetSelected(bool selected);

    /// A row with no action of its own lets presses through to its list.
    bool Catches(Point) const override { return Connected(); }
    std::string_view Kind() const override { return Connected() ? "button" : "panel"; }
};

/// Captions with their values at the right, in one or more columns.
class Table : public Widget<Table> {
public:
    struct Line {
        std::string caption, value;
    };

    explicit Table(std::string name, int columns = 2, Font font = kCaption);

    /// Adds a line and gives its value label, which bears the name.
    Label& AddLine(std::string name, std::string_view caption);
    /// Replaces every line.
    void SetLines(const std::vector<Line>& lines);

private:
    Font font_;
};

}  // namespace kw::ui
