#pragma once

#include "core/widgets/item_cell.h"

namespace kw::core {

struct MapDaoju;

/// The cell of a held item, in the bag and on the exploration map.
class MapDaojuClick : public ui::Widget<MapDaojuClick, ItemCell> {
public:
    /// The catalogue is the store's `effects`.
    explicit MapDaojuClick(const EffectCatalogue& effects);

    void UpdateShow(std::shared_ptr<MapDaoju> dj);

    std::shared_ptr<MapDaoju> daoju;

private:
    const EffectCatalogue& effects_;
    ui::Stars& starg;
};

/// Lights the stars of a special effect by the level in its name: one star for the first tier, else three.
void ShowEffectLevel(ui::Stars& stars, std::string_view effectName);

}  // namespace kw::core
