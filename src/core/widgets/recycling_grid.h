#pragma once

#include <tuple>

#include "base/lookup.h"
#include "core/widgets/unlimited_grid.h"

namespace kw::core {

/// Where a list stands after it is given new items.
enum class Scroll { ToStart, Keep, ToEnd };

/// A long list of equally high views of one class, each with an `UpdateShow(item)`:
///     auto& grid = body.Add<RecyclingGrid<MyWujiangPref>>("grid", 4, GeneralCard::kSize.height, game);
///     grid.Show(state.wujiangs, Scroll::Keep);
/// A view shows other items as the list scrolls, so whatever must last belongs on the item.
template <class View>
class RecyclingGrid : public ui::Widget<RecyclingGrid<View>, unlimitedGrid> {
public:
    /// Each view is built from the arguments. Variables among them are kept by reference, and must outlive the grid.
    template <class... Arguments>
    RecyclingGrid(std::string name, int columns, float cellHeight, Arguments&&... arguments)
        : ui::Widget<RecyclingGrid, unlimitedGrid>(std::move(name), columns, cellHeight) {
        this->itemPrefab = [this, kept = std::tuple<Arguments...>(std::forward<Arguments>(arguments)...)](
                               ui::Node& parent) -> ui::Node& {
            return Connect(std::apply([&](auto&... each) -> View& { return parent.Add<View>(each...); }, kept));
        };
    }

    RecyclingGrid& WhenEmpty(std::string_view text) {
        this->SetEmptyText(text);
        return *this;
    }
    RecyclingGrid& LineGap(float gap) {
        this->SetLineGap(gap);
        return *this;
    }

    /// What a tap on a view does; set it before there are items.
    void OnPick(std::function<void(View&)> action) { onPick_ = std::move(action); }

    using ui::Node::Show;

    /// Keeps its own copy of the list.
    template <class Item>
    void Show(std::vector<Item> items, Scroll scroll = Scroll::ToStart) {
        const int count = static_cast<int>(items.size());
        this->renderItem = [items = std::move(items)](ui::Node& view, int index) {
            static_cast<View&>(view).UpdateShow(items[index]);
        };
        this->initData(count);
        if (scroll == Scroll::Keep) return Refresh();
        this->renderItemByIndex(scroll == Scroll::ToEnd ? count : 0);
    }

    /// Draws the views again, after their items changed.
    void Refresh() { this->renderItemByLastIndex(); }

    /// The views that hold an item now, in the order of the list.
    std::vector<View*> Views() const {
        std::vector<View*> views;
        for (ui::Node* view : this->ShownViews()) views.push_back(static_cast<View*>(view));
        return views;
    }

    /// The view of the item at that index; null while it is far from the window.
    View* ViewOf(int index) const {
        return static_cast<View*>(ElementOr(this->ShownViews(), index - this->FirstIndex()));
    }

private:
    View& Connect(View& view) {
        if constexpr (std::is_base_of_v<ui::Pressable, View>) {
            if (onPick_) view.OnTap([this, &view] { onPick_(view); });
        }
        return view;
    }

    std::function<void(View&)> onPick_;
};

}  // namespace kw::core
