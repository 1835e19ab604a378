/*
 * Lists the souls that no general wears and hands their cards to the grid. ShowAll and
 * ShowFiltered choose and order records from the shared store, and both end in the step that drops
 * worn and withheld souls, clears the marks and keeps the scroll position. Refresh keeps the
 * present choice and order and only swaps in the store's current records. The filter buttons do
 * not change the list themselves: they call `onFilter`, whose owner is expected to call
 * ShowFiltered.
 */
#include "generals/souls/soul_bag.h"

#include <unordered_map>

#include "core/state/kw_manager.h"
#include "generals/list/word_chooser.h"

namespace kw::generals {
namespace {

constexpr int kColumns = 5;
constexpr std::ptrdiff_t kCardsAtHand = 25;

}  // namespace

SoulBag::SoulBag(core::KWManager& state, Options options)
    : Widget("SoulBag"),
      state_(state),
      options_(std::move(options)),
      chooser_(Add<WordChooser>(
          WordChooser::Names{options_.chooserName, "JianghunzhengliClick", "DestroyJianghunZhengli" + options_.suffix},
          options_.onFilter)),
      grid(Add<core::RecyclingGrid<JianghunEquipPref>>(options_.gridName, kColumns, core::SoulCard::kSize.height,
                                                       options_.onClick, options_.onLongPress)) {
    AsColumn(0).Grow();
    grid.WhenEmpty("没有闲置的将魂").LineGap(ui::theme::kTight);
    chooser_.AddGroup("JianghunZhonglei" + options_.suffix, "种类", SetTypeWords());
    chooser_.AddGroup("JianghunWeizhi" + options_.suffix, "位置", SlotWords());
    chooser_.AddGroup("JianghunPaixu" + options_.suffix, "排序", SortWords(options_.sortsByRecasts));
    WhenHidden([this] { chooser_.Close(); });
}

void SoulBag::ShowAll() {
    JianghunListSort(state_.jianghuns);
    chooser_.Mark("");
    UpdateJianghuns(state_.jianghuns);
}

void SoulBag::ShowFiltered(std::string_view word) {
    chooser_.Mark(word);
    UpdateJianghuns(SelectSouls(state_.jianghuns, word));
}

void SoulBag::UpdateJianghuns(SoulRecords souls) {
    // The list is this bag's own copy, so the erasing leaves the store's list whole. The records
    // are shared, though, so clearing `isSelect` unmarks the soul for every holder.
    jhlist = std::move(souls);
    std::erase_if(jhlist, [this](const auto& soul) { return !soul->equipid.empty() || soul->id == withheld; });
    for (const auto& soul : jhlist) soul->isSelect = false;
    grid.Show(jhlist, core::Scroll::Keep);
}

void SoulBag::Refresh() {
    std::unordered_map<std::string_view, std::shared_ptr<core::Jianghun>> current;
    for (const auto& soul : state_.jianghuns) current.emplace(soul->id, soul);
    for (auto& soul : jhlist) {
        // A soul that has been removed or put on since becomes null and is erased below. Souls
        // freed meanwhile are not added; that takes ShowAll or ShowFiltered.
        const auto found = current.find(soul->id);
        soul = found != current.end() && found->second->equipid.empty() ? found->second : nullptr;
    }
    std::erase(jhlist, nullptr);
    grid.Show(jhlist, core::Scroll::Keep);
}

std::vector<JianghunEquipPref*> SoulBag::CardsAtHand() const {
    std::vector<JianghunEquipPref*> cards = grid.Views();
    const float top = grid.Bounds().y;
    const auto above = std::ranges::count_if(cards, [top](auto* card) { return card->Bounds().Bottom() <= top; });
    // Starts after the cards that lie wholly above the grid, but earlier if fewer than 25 would
    // follow. Of 40 cards with 20 above, it starts at 15 and returns 15 to 39; of 10 cards, it
    // returns them all.
    const auto first = cards.begin() + std::clamp<std::ptrdiff_t>(std::ssize(cards) - kCardsAtHand, 0, above);
    return {first, first + std::min(kCardsAtHand, cards.end() - first)};
}

}  // namespace kw::generals
