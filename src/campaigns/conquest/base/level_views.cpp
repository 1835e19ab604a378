/*
 * Builds the two widgets for items that rise by levels: a list row with a coloured light, and a
 * panel of details. The row reads the step and the holdings once, in its constructor, so a change
 * in either needs a new row. The panel starts hidden. Its owner adds lines, keeps the returned
 * labels to fill them in, and calls ShowCosts for the item on view.
 */
#include "campaigns/conquest/base/level_views.h"

#include <fmt/format.h>

#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr Colour kAffordable{0.01f, 1, 0};

}  // namespace

ShangluoXunlianPref::ShangluoXunlianPref(std::shared_ptr<ShangluoItem> it, const LevelStep& step, const Holdings& held)
    : ListRow("ShangluoXunlianPref"), item(std::move(it)) {
    MinHeight(64).Add<ui::Sprite>("icon", ui::picture::Skill(item->name)).Size(44);
    ui::Column& texts = Add<ui::Column>().Grow().Gap(0);
    texts.Add<ui::Label>("xunlianname", item->name).Bold().OneLine();
    texts.Add<ui::Label>("effect", step.effect, ui::kCaption).Muted().Excerpt();
    Add<ui::Label>("lv", fmt::format("{}/{}", item->num, item->nummax)).Accent().OneLine();
    // The top is tested first because the step there is the last one, already taken, so whether it
    // could be paid for says nothing.
    const Colour light = item->IsAtTop() ? ui::theme::kYellow : step.IsAffordable(held) ? kAffordable : ui::theme::kRed;
    Add<ui::Sprite>("tip", "skin/disc").Size(12).Tinted(light);
}

LevelDetails::LevelDetails(const Names& names, ui::Action levelUp)
    : Widget(names.panel),
      title(Add<ui::Label>(names.title, ui::kStrong).Accent().OneLine()),
      lines_(Add<ui::Column>().Gap(2)) {
    // The initializers have already added the title and lines_, so the divider and the costs stand
    // below them, and lines that the owner adds later still come above the divider.
    Hidden().Gap(ui::theme::kTight).Add<ui::Divider>();
    ui::Row& foot = Add<ui::Row>().Gap(24);
    ui::Column& costs = foot.Add<ui::Column>().Grow().Gap(0);
    for (std::size_t index = 0; index < costItems_.size(); ++index) {
        ui::Row& cost = costs.Add<ui::Row>();
        costItems_[index] = &cost.Add<ui::Label>(names.costItems[index], ui::kCaption).OneLine().Grow();
        costAmounts_[index] = &cost.Add<ui::Label>(names.costAmounts[index], ui::kCaption).Accent().OneLine();
    }
    foot.Add<ui::Button>(names.button, "升级", std::move(levelUp)).Main().Width(110);
}

ui::Label& LevelDetails::AddLine(std::string name, std::string_view caption) {
    ui::Row& line = lines_.Add<ui::Row>().Items(ui::Align::Start);
    line.Add<ui::Label>("caption", caption, ui::kCaption).Muted();
    return line.Add<ui::Label>(std::move(name), ui::kCaption).Grow();
}

// With 200 needed and 350 held a cost reads "200/350", or "-/350" when nothing is due. A blank
// item clears both of its labels, so that nothing stays from the item shown before.
void LevelDetails::ShowCosts(const LevelStep& step, const Holdings& held, bool due) {
    for (std::size_t index = 0; index < step.costs.size(); ++index) {
        const auto& [item, amount] = step.costs[index];
        costItems_[index]->SetText(item);
        costAmounts_[index]->SetText(item.empty() ? "" : fmt::format("{}/{}", due ? amount : "-", held(item)));
    }
}

}  // namespace kw::campaigns
