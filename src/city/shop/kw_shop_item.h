#pragma once

#include "ui/widgets/button.h"

namespace kw::core {
class ItemIcon;
class KWManager;
class PriceTag;
struct Task;
}  // namespace kw::core

namespace kw::city {

struct Price;

/// A price: the currency's name, its icon and the amount.
class PriceLine : public ui::Widget<PriceLine> {
public:
    PriceLine(std::string currencyName, std::string amountName, ui::Font font);

    void UpdateShow(const Price& price);

private:
    ui::Label& currency_;
    core::PriceTag& tag_;
};

/// Shows goods in an icon and a name, in the colours of their grade.
void ShowGoods(core::ItemIcon& icon, ui::Label& name, const core::Task& goods, const core::KWManager& state);

/// The cell of one line of goods.
class KWShopItem : public ui::Widget<KWShopItem, ui::Pressable> {
public:
    explicit KWShopItem(const core::KWManager& state);

    void UpdateShow(std::shared_ptr<core::Task> t);

    std::shared_ptr<core::Task> task;
    ui::Badge& tanhao;

private:
    const core::KWManager& state_;
    ui::Label& itemname;
    core::ItemIcon& icon_;
    ui::Label& tebiedesc;
    PriceLine& price_;
};

}  // namespace kw::city
