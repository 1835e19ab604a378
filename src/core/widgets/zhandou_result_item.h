#pragma once

#include "core/widgets/item_cell.h"
#include "core/widgets/reward.h"

namespace kw::core {

struct Game;

/// What a tap on a reward opens.
struct RewardViewers {
    std::function<void(std::shared_ptr<Jianghun> soul)> soul;
    std::function<void(const std::string& description)> effect;
};

/// A reward's cell. Holding it tells what some items are for; a tap shows a soul, a special effect or the
/// description that came with the reward.
class ZhandouResultItem : public ui::Widget<ZhandouResultItem, ItemCell> {
public:
    /// A tap opens the soul's details or the large tip.
    explicit ZhandouResultItem(Game& game);
    /// The catalogue is the store's `effects`. Without viewers, the tap is left to the owner.
    explicit ZhandouResultItem(const EffectCatalogue& effects, RewardViewers viewers = {});

    /// The short form cuts an ordinary item's name to two characters. A tap shows the description, when there is
    /// one, in place of what the catalogue says of an effect.
    void UpdateShow(std::string_view name, int count, std::shared_ptr<Jianghun> soul = nullptr, bool shortForm = false,
                    std::string_view description = {});
    void UpdateShow(const Reward& reward) { UpdateShow(reward.name, reward.count, reward.soul, false, reward.desc); }
    /// The plain form: both texts as they stand.
    void UpdateShow(std::string_view countText, std::string_view name);

    /// Colours any label by the item's name. Only a four-part name also replaces its text.
    static void UpdateColor(std::string_view name, ui::Label& label, const EffectCatalogue& effects);
    static std::string_view GetRareByName(std::string_view name) { return DrillBookGrade(name); }
    static std::string_view GetRareByName2(std::string_view name) { return DrillBookGrade(name); }

    std::shared_ptr<Jianghun> jh;

private:
    void ShowSoul(std::string_view name, int count);
    void ShowItem(std::string_view name, int count, bool shortForm);
    void ShowMarks(std::string_view tag, int stars);
    void ConnectActions();
    void OnClick();
    void ShowDescription();
    void HideDescription();

    const EffectCatalogue& effects_;
    RewardViewers viewers_;
    ui::Label& pos;
    ui::Stars& star;
    ui::Ref<> itemDesc;
    std::string desc_;
};

/// Writes an item's name into any label, in the colour of its grade or else plain.
void ShowItemName(ui::Label& label, std::string_view name, const EffectCatalogue& effects);

}  // namespace kw::core
