#pragma once

#include <array>

#include "generals/awakening/growth_costs.h"
#include "ui/fwd.h"
#include "ui/widgets/boxes.h"

namespace kw::core {
class ItemIcon;
class KWManager;
class PriceTag;
}  // namespace kw::core

namespace kw::generals {

/// A material's icon and name, over a count that turns red while the player is short of it.
class MaterialNeed : public ui::Widget<MaterialNeed> {
public:
    MaterialNeed(const core::KWManager& state, std::string nameLabel, std::string countLabel);

    /// "held/needed". A material without a name leaves the place blank.
    void UpdateShow(const Material& material);
    /// "needed/held".
    void ShowNeededFirst(const Material& material);
    /// Only the held count, which is given.
    void ShowHeld(std::string_view name, int held);

private:
    void ShowItem(const Material& material, std::string_view count, bool isShort);

    const core::KWManager& state_;
    core::ItemIcon& icon_;
    ui::Column& words_;
    ui::Label& name_;
    ui::Label& count_;
};

/// Two materials side by side.
class MaterialPair : public ui::Widget<MaterialPair> {
public:
    /// The names of the first one's two labels, then of the second's.
    MaterialPair(const core::KWManager& state, const std::array<const char*, 4>& labels);

    void UpdateShow(const Cost& cost);

    MaterialNeed& first;
    MaterialNeed& second;
};

/// The foot of a panel: a price at the left, and the button that pays it.
class PayRow : public ui::Widget<PayRow> {
public:
    PayRow(std::string priceLabel, std::string_view currency, std::string buttonName, std::string_view caption,
           ui::Action onTap);

    /// "a/b".
    void ShowPair(int a, int b);

    core::PriceTag& price;
    ui::Button& button;
};

/// A disc with a title and a level at its side, and further lines under them.
class GrowthHeading : public ui::Widget<GrowthHeading> {
public:
    GrowthHeading(std::string titleLabel, std::string levelLabel);

    void UpdateShow(std::string_view title, std::string_view level);
    /// A caption, and after it the label of that name.
    ui::Label& AddLine(std::string_view caption, std::string name);

    ui::Sprite& disc;

private:
    ui::Column& words_;
    ui::Row& top_;
    ui::Label& title_;
    ui::Label& level_;
};

/// A row of chips over the panels that they open, one at a time. With none open it shows its Idle content.
class PanelSwitch : public ui::Widget<PanelSwitch> {
public:
    PanelSwitch();

    /// The chip's action calls Open, unless it refuses or must ask the server first.
    ui::Plate& AddPanel(std::string name, std::string chipName, std::string_view caption, ui::Action onTap);
    ui::Node& ChipOf(const ui::Node& panel);
    ui::Column& Idle() { return idle_; }

    /// Null closes them all.
    void Open(const ui::Node* panel);

private:
    int IndexOf(const ui::Node* panel) const;

    ui::Tabs& chips_;
    ui::ScrollView& view_;
    ui::Column& idle_;
    std::vector<ui::Node*> panels_;
    const ui::Node* open_ = nullptr;
};

}  // namespace kw::generals
