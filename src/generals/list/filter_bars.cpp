#include "generals/list/filter_bars.h"

#include "base/text.h"
#include "core/widgets/grades.h"
#include "ui/widgets/toggle.h"

namespace kw::generals {
namespace {

struct ProfessionChip {
    std::string_view name, profession;
};
constexpr ProfessionChip kProfessions[] = {{"Jian", "剑"}, {"Qiang", "枪"}, {"Qi", "骑"}, {"Gong", "弓"}, {"Ce", "策"}};
constexpr std::string_view kRarities[] = {"SSR", "SR", "R", "N"};

}  // namespace

FilterBars::FilterBars(ui::Action onChange, std::string_view nameSuffix)
    : Widget("filters"),
      proType(Add<ui::Tabs>("proType", ui::Toggle::Style::Chip)),
      urType(Add<ui::Tabs>("urType", ui::Toggle::Style::Chip)) {
    AsColumn(0);
    for (const ProfessionChip& chip : kProfessions) {
        proType.AddTab(fmt::format("Update{}{}", chip.name, nameSuffix), chip.profession, [this, &chip, onChange] {
            filter_.currentpro = chip.profession;
            onChange();
        });
    }
    for (const std::string_view rarity : kRarities) {
        const std::string caption = fmt::format("[{:06X}]{}[-]", core::FrameColour(rarity).Rgb(), rarity);
        urType.AddTab(fmt::format("Update{}{}", rarity, nameSuffix), caption, [this, rarity, onChange] {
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
