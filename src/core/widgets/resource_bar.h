#pragma once

#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace kw::core {

class KWManager;

/// A currency's icon and an amount. "金币", "宝石" and "粮草" have icons of their own; any other shows as an item.
class PriceTag : public ui::Widget<PriceTag> {
public:
    /// The name is that of the amount's label.
    explicit PriceTag(std::string name, std::string_view currency = "", ui::Font font = ui::kBody);

    /// On an ink pill, with the amount at its right end.
    PriceTag& AsPill();

    void SetCurrency(std::string_view currency);
    void SetPrice(std::string_view currency, std::int64_t price);

    ui::Sprite& icon;
    ui::Label& amount;
};

/// The player's grain, gold and gems. It follows the store by itself while it is shown.
class ResourceBar : public ui::Widget<ResourceBar> {
public:
    explicit ResourceBar(const KWManager& state);

    /// Redraws it now.
    void UpdateGLD();

private:
    ui::Label& AddPill(std::string name, std::string_view currency);

    const KWManager& state_;
    ui::Label& liangcao;
    ui::Label& gold;
    ui::Label& diamond;
};

/// The grain held and the most that the granary holds: "186/240".
std::string GrainText(const KWManager& state);

}  // namespace kw::core
