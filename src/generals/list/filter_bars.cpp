/*
 * Turns taps on two rows of chips into one GeneralFilter, then calls the owner's action, which can
 * read it through Filter().
 */
#include "generals/list/filter_bars.h"

#include "base/text.h"
#include "core/widgets/grades.h"
#include "ui/widgets/toggle.h"

namespace kw::generals {

std::string RarityCaption(std::string_view rarity) {
    return fmt::format("[{:06X}]{}[-]", core::FrameColour(rarity).Rgb(), rarity);
}

FilterBars::FilterBars(ui::Action onChange, std::string_view nameSuffix)
    : Widget("filters"),
      proType(Add<ui::Tabs>("proType", ui::Toggle::Style::Chip)),
      urType(Add<ui::Tabs>("urType", ui::Toggle::Style::Chip)) {
    AsColumn(0);
    for (const Profession& chip : kProfessions) {
        // Capturing `chip` by reference works because it refers to the static table, not to a loop
        // copy.
        proType.AddTab(fmt::format("Update{}{}", chip.spelt, nameSuffix), chip.name, [this, &chip, onChange] {
            filter_.currentpro = chip.name;
            onChange();
        });
    }
    for (const std::string_view rarity : kRarities) {
        urType.AddTab(fmt::format("Update{}{}", rarity, nameSuffix), RarityCaption(rarity), [this, rarity, onChange] {
            // Replaces the whole filter. Choosing SSR and then 剑 lists the SSR generals of that
            // profession; choosing 剑 and then SSR lists all SSR generals.
            filter_ = {std::string(rarity), ""};
            proType.Select(-1);
            onChange();
        });
    }
    Reset();
}

void FilterBars::Reset() {
    filter_ = {};
    proType.Select(-1);
    urType.Select(-1);
}

}  // namespace kw::generals
