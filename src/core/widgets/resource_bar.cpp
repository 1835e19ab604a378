/*
 * Shows amounts of currency, each as an icon beside a label. The bar keeps references to the
 * labels inside its three pills and writes grain, gold and gems to them from the store, when it is
 * shown and again each frame, so nobody has to report a change. It holds the store by reference,
 * and the store must outlive it.
 */
#include "core/widgets/resource_bar.h"

#include "base/lookup.h"
#include "core/state/kw_manager.h"
#include "ui/art/pictures.h"

namespace kw::core {
namespace {

constexpr float kIconSize = 20;
constexpr float kPillHeight = 24;

struct Currency {
    std::string_view name, icon;
};

constexpr Currency kCurrencies[] = {{"金币", "icon/coin"}, {"宝石", "icon/gem"}, {"粮草", "icon/grain"}};

}  // namespace

PriceTag::PriceTag(std::string name, std::string_view currency, ui::Font font)
    : Widget("PriceTag"),
      icon(Add<ui::Sprite>("icon").Size(kIconSize)),
      amount(Add<ui::Label>(std::move(name), font).OneLine()) {
    AsRow(ui::theme::kTight).Justify(ui::Align::Centre);
    SetCurrency(currency);
}

PriceTag& PriceTag::AsPill() {
    // The label takes the width that the icon leaves, so right alignment brings the amount to the
    // pill's end.
    amount.Grow().RightAligned();
    return Height(kPillHeight).Padding({.right = 10, .left = 5}).Skin("skin/pill");
}

void PriceTag::SetCurrency(std::string_view currency) {
    const Currency* known = FindRow(kCurrencies, &Currency::name, currency);
    icon.SetPicture(known ? std::string(known->icon) : ui::picture::Item(currency));
    icon.SetShown(!currency.empty());
}

void PriceTag::SetPrice(std::string_view currency, std::int64_t price) {
    SetCurrency(currency);
    amount.SetText(price);
}

// The pills are added while the members are initialised, so the order of declaration in the class
// is the order in which they join the row.
ResourceBar::ResourceBar(const KWManager& state)
    : Widget("ResourceBar"),
      state_(state),
      liangcao(AddPill("liangcao", "粮草")),
      gold(AddPill("gold", "金币")),
      diamond(AddPill("diamond", "宝石")) {
    AsRow(6).Even();
    WhenShown([this] { UpdateGLD(); });
    EachFrame([this](float) { UpdateGLD(); });
}

void ResourceBar::UpdateGLD() {
    liangcao.SetText(GrainText(state_));
    gold.SetText(state_.userziyuan->gold);
    diamond.SetText(state_.userziyuan->baoshi);
}

ui::Label& ResourceBar::AddPill(std::string name, std::string_view currency) {
    return Add<PriceTag>(std::move(name), currency, ui::kCaption).AsPill().amount;
}

// Twelve granaries give 120 + 10 * 12 = 240; the amount held is printed as it is, even above that.
std::string GrainText(const KWManager& state) {
    constexpr int kBareCapacity = 120, kCapacityPerGranary = 10;
    const int capacity = kBareCapacity + kCapacityPerGranary * state.GetDaojuNumByName("粮仓");
    return fmt::format("{}/{}", state.userziyuan->junliang, capacity);
}

}  // namespace kw::core
