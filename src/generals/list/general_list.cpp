/*
 * Keeps two lists: all the generals it was given, and those that pass the chips, which the grid
 * draws. New generals and chip taps lead to ShowListed, which derives the second list from the
 * first. Positions in RevealCard, CardAt and MyGridMove count in the filtered list.
 */
#include "generals/list/general_list.h"

#include "core/records/wujiang.h"
#include "core/shell/popup_guard.h"
#include "generals/list/filter_bars.h"

namespace kw::generals {
namespace {

// An empty tap stays empty, because the card tests for it before it takes taps at all. The wrapper
// keeps a reference to the guard, which must outlive the cards.
CardActions Guarded(CardActions actions, const core::PopupGuard& guard) {
    if (!actions.tap) return actions;
    actions.tap = [&guard, tap = std::move(actions.tap)](MyWujiangPref& card) {
        if (!guard.IsFriendInterActive()) tap(card);
    };
    return actions;
}

// Rounds down to whole cards: if the content were 360 wide and a card 70, a line would hold 5.
int ColumnsFor(ui::Extent cardSize) { return Truncate(ui::theme::kContentWidth / cardSize.width); }

}  // namespace

GeneralList::GeneralList(std::string name, const core::PopupGuard& guard, CardActions actions, ui::Extent cardSize)
    : Widget("GeneralList"),
      filters_(Add<FilterBars>([this] { onFilter_ ? onFilter_() : ShowListed(core::Scroll::ToStart); }).Hidden()),
      grid_(Add<core::RecyclingGrid<MyWujiangPref>>(std::move(name), ColumnsFor(cardSize), cardSize.height,
                                                    Guarded(std::move(actions), guard), ui::Extent(cardSize))),
      columns_(ColumnsFor(cardSize)) {
    AsColumn(0).Grow().WhenEmpty("没有符合条件的武将");
}

GeneralList& GeneralList::Filtered() {
    filters_.Show();
    return *this;
}

GeneralList& GeneralList::WhenEmpty(std::string_view text) {
    grid_.WhenEmpty(text);
    return *this;
}

void GeneralList::JiazaiWujiangsStart(GeneralRecords generals, core::Scroll scroll) {
    // Picks are kept in the general records, not in the cards, so they are cleared there.
    for (const auto& general : generals) general->isSelect = false;
    // Must precede the listing, which reads the filter. Reset runs no chip action, so the list is
    // drawn once.
    filters_.Reset();
    JiazaiWujiangs(std::move(generals), scroll);
}

void GeneralList::JiazaiWujiangs(GeneralRecords generals, core::Scroll scroll) {
    all_ = std::move(generals);
    ShowListed(scroll);
}

void GeneralList::MyGridMove() {
    // With 5 columns and 12 generals the lines start at 0, 5 and 10; the next would be 15, so it
    // wraps to 0. This also catches a list that has shrunk since the last step.
    if (testinex * columns_ >= std::ssize(mywujiangslist)) testinex = 0;
    grid_.renderItemByIndex(testinex++ * columns_);
}

MyWujiangPref* GeneralList::RevealCard(const std::function<bool(const core::Wujiang&)>& test) {
    const auto found = std::ranges::find_if(mywujiangslist, [&](const auto& general) { return test(*general); });
    if (found == mywujiangslist.end()) return nullptr;
    const int index = static_cast<int>(found - mywujiangslist.begin());
    // Scrolls first, since a card far from the window has no view to return.
    grid_.renderItemByIndex(index);
    return CardAt(index);
}

void GeneralList::ShowListed(core::Scroll scroll) {
    mywujiangslist = filters_.Filter().Apply(all_);
    grid_.Show(mywujiangslist, scroll);
}

}  // namespace kw::generals
