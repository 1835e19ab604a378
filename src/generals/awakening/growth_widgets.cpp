/*
 * Supplies the shared pieces of the growth panels: material counts, a price row, a heading and the
 * switch between panels. The ways of showing a material differ in their text and in where the held
 * count comes from, and meet in `ShowItem`, which sets icon, name, grade and colour. In
 * `PanelSwitch` a chip and its panel share an index. A tap runs the panel's action, and `Open`
 * moves chip, panel and idle content together.
 */
#include "generals/awakening/growth_widgets.h"

#include "base/text.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "core/widgets/resource_bar.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

constexpr float kIconSide = 46, kDiscSide = 60, kButtonWidth = 112;
/// What the tab leaves for a panel under the general's next stage.
constexpr float kPanelHeight = 350;

}  // namespace

MaterialNeed::MaterialNeed(const core::KWManager& state, std::string nameLabel, std::string countLabel)
    : Widget("MaterialNeed"),
      state_(state),
      icon_(Add<core::ItemIcon>("item", kIconSide)),
      words_(Add<ui::Column>().Gap(0).Grow()),
      name_(words_.Add<ui::Label>(std::move(nameLabel), ui::kCaption).Bold().OneLine()),
      count_(words_.Add<ui::Label>(std::move(countLabel), ui::kCaption).OneLine()) {
    AsRow(6);
}

// The held count is looked up by name at this moment and not kept, so a change in the player's
// items needs another call. With 3 held of 5 needed it reads "3/5" in red.
void MaterialNeed::UpdateShow(const Material& material) {
    const int held = state_.GetDaojuNumByName(material.name);
    ShowItem(material, fmt::format("{}/{}", held, material.count), held < material.count);
}

void MaterialNeed::ShowNeededFirst(const Material& material) {
    const int held = state_.GetDaojuNumByName(material.name);
    ShowItem(material, fmt::format("{}/{}", material.count, held), held < material.count);
}

// Has no need to compare with, so the count is not marked as short. The material carries no grade,
// which leaves `ShowItem` to look it up by name.
void MaterialNeed::ShowHeld(std::string_view name, int held) {
    ShowItem({std::string(name)}, std::to_string(held), false);
}

void MaterialNeed::ShowItem(const Material& material, std::string_view count, bool isShort) {
    // An empty name hides the whole widget, and a later named material brings it back.
    SetShown(!material.name.empty());
    const std::string_view grade =
        material.grade.empty() ? core::LabelCaption(material.name, state_.effects).grade : material.grade;
    icon_.UpdateShow(material.name, grade);
    core::ShowGraded(name_, material.name, grade);
    count_.SetText(count);
    // Sets the normal colour too, since a reused widget would otherwise stay red.
    count_.SetColour(isShort ? ui::theme::kBad : ui::theme::kText);
}

MaterialPair::MaterialPair(const core::KWManager& state, const std::array<const char*, 4>& labels)
    : Widget("materials"),
      first(Add<MaterialNeed>(state, labels[0], labels[1])),
      second(Add<MaterialNeed>(state, labels[2], labels[3])) {
    AsRow().Even();
}

void MaterialPair::UpdateShow(const Cost& cost) {
    first.UpdateShow(cost.materials[0]);
    second.UpdateShow(cost.materials[1]);
}

PayRow::PayRow(std::string priceLabel, std::string_view currency, std::string buttonName, std::string_view caption,
               ui::Action onTap)
    : Widget("pay"),
      price(Add<core::PriceTag>(std::move(priceLabel), currency)),
      button(Add<ui::Button>(std::move(buttonName), caption, std::move(onTap)).Width(kButtonWidth)) {
    AsRow().Justify(ui::Align::Stretch);
}

void PayRow::ShowPair(int a, int b) { price.amount.SetText(fmt::format("{}/{}", a, b)); }

GrowthHeading::GrowthHeading(std::string titleLabel, std::string levelLabel)
    : Widget("heading"),
      disc(Add<ui::Sprite>("disc").Size(kDiscSide)),
      words_(Add<ui::Column>().Gap(2).Grow()),
      top_(words_.Add<ui::Row>()),
      title_(top_.Add<ui::Label>(std::move(titleLabel), ui::kStrong).Accent()),
      level_(top_.Add<ui::Label>(std::move(levelLabel))) {
    AsRow(ui::theme::kWide);
}

void GrowthHeading::UpdateShow(std::string_view title, std::string_view level) {
    // The title also serves as the key of the picture. A caller that wants another one sets `disc`
    // afterwards, as the beast panel does.
    disc.SetPicture(ui::picture::Skill(title));
    title_.SetText(title);
    level_.SetText(level);
}

ui::Label& GrowthHeading::AddLine(std::string_view caption, std::string name) {
    auto& line = words_.Add<ui::Row>().Items(ui::Align::Start);
    line.Add<ui::Label>("caption", caption, ui::kCaption).Muted();
    return line.Add<ui::Label>(std::move(name), ui::kCaption).Grow();
}

PanelSwitch::PanelSwitch()
    : Widget("panels"),
      chips_(Add<ui::Tabs>("chips", ui::Toggle::Style::Chip)),
      view_(Add<ui::ScrollView>("panelView")),
      idle_(view_.Content().Add<ui::Column>("idle").MinHeight(kPanelHeight)) {
    AsColumn(2).Grow();
    // Starts with no chip selected, to agree with the null `open_`.
    chips_.Select(-1);
}

ui::Plate& PanelSwitch::AddPanel(std::string name, std::string chipName, std::string_view caption, ui::Action onTap) {
    chips_.AddTab(std::move(chipName), caption, [this, onTap = std::move(onTap)] {
        // Puts the mark on the open panel before the action runs. If the action refuses or waits
        // for a reply, the chips still agree with what is shown; if it calls `Open`, that moves
        // the mark.
        chips_.Select(IndexOf(open_));
        onTap();
    });
    auto& panel = view_.Content().Add<ui::Plate>(std::move(name)).Fretted().Hidden();
    panel.MinHeight(kPanelHeight).Justify(ui::Align::Stretch);
    // Has to stay in step with `AddTab` above, because a position in this list is used as a tab
    // index.
    panels_.push_back(&panel);
    return panel;
}

ui::Node& PanelSwitch::ChipOf(const ui::Node& panel) { return chips_.Tab(IndexOf(&panel)); }

void PanelSwitch::Open(const ui::Node* panel) {
    // Opening the panel that is already open keeps the scroll position.
    if (panel != open_) view_.ScrollToStart();
    open_ = panel;
    chips_.Select(IndexOf(panel));
    idle_.SetShown(panel == nullptr);
    for (ui::Node* each : panels_) each->SetShown(each == panel);
}

int PanelSwitch::IndexOf(const ui::Node* panel) const {
    const auto found = std::ranges::find(panels_, panel);
    // Null or a panel not added here gives -1, which clears the selection in `Open`. `ChipOf`
    // needs a panel that came from `AddPanel`.
    return found == panels_.end() ? -1 : static_cast<int>(found - panels_.begin());
}

}  // namespace kw::generals
