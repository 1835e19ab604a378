#pragma once

#include "core/widgets/recycling_grid.h"
#include "generals/list/list_rules.h"
#include "generals/list/my_wujiang_pref.h"

namespace kw::core {
class PopupGuard;
}

namespace kw::generals {

class FilterBars;

/// A scrolling list of generals' cards for any screen; it grows to fill its column.
///     auto& list = body.Add<GeneralList>("grid", game.guard, CardActions{.tap = [this](auto& card) { Pick(card); }});
///     WujiangListSort(state.wujiangs);
///     list.JiazaiWujiangsStart(GeneralsFor(state, "shoubei"));
class GeneralList : public ui::Widget<GeneralList> {
public:
    /// Five small cards a line, or four full ones. Taps do nothing while a guarding pop-up is open.
    GeneralList(std::string name, const core::PopupGuard& guard, CardActions actions,
                ui::Extent cardSize = core::GeneralCard::kSmallSize);

    /// With profession and rarity chips over the cards.
    GeneralList& Filtered();
    /// In place of filtering the generals it has, a chip calls the action, which lists them anew.
    void OnFilter(ui::Action action) { onFilter_ = std::move(action); }
    GeneralList& WhenEmpty(std::string_view text);

    /// Lists the generals, with none of them picked and no chip chosen.
    void JiazaiWujiangsStart(GeneralRecords generals, core::Scroll scroll = core::Scroll::ToStart);
    /// The same, but keeps their `isSelect` and the chips.
    void JiazaiWujiangs(GeneralRecords generals, core::Scroll scroll = core::Scroll::Keep);
    /// Scrolls one line further at each call, and from the last line back to the first.
    void MyGridMove();
    /// Draws the cards again, after a pick has changed.
    void Refresh() { grid_.Refresh(); }

    /// Those that the chips let pass, in order.
    const GeneralRecords& Listed() const { return mywujiangslist; }
    /// The card of the first listed general that passes the test, scrolled into view; null when there is none.
    MyWujiangPref* RevealCard(const std::function<bool(const core::Wujiang&)>& test);
    /// The card at that place of the list; null while it is far from the window.
    MyWujiangPref* CardAt(int index) const { return grid_.ViewOf(index); }

private:
    void ShowListed(core::Scroll scroll);

    FilterBars& filters_;
    core::RecyclingGrid<MyWujiangPref>& grid_;
    const int columns_;
    /// The line that the stepping button brings to the top next.
    int testinex = 0;
    ui::Action onFilter_;
    GeneralRecords all_;
    GeneralRecords mywujiangslist;
};

}  // namespace kw::generals
