/*
 * Fills the cell of a held item: the base cell gets its name, caption and count, then the count is
 * hidden for a single item and the star row for anything but a special effect.
 */
#include "core/widgets/map_daoju_click.h"

#include "core/records/map_daoju.h"
#include "core/records/soul_tables.h"
#include "core/state/effect_catalogue.h"

namespace kw::core {

MapDaojuClick::MapDaojuClick(const EffectCatalogue& effects)
    : Widget("MapDaojuClick"), effects_(effects), starg(bg.Add<ui::Stars>("starg", 11).At(ui::Anchor::Top, 0, 2)) {
    itemname.Rename("daojuname");
    bg.num.Rename("daojunum");
}

void MapDaojuClick::UpdateShow(std::shared_ptr<MapDaoju> dj) {
    daoju = std::move(dj);
    ItemCell::UpdateShow(daoju->name, BagCaption(daoju->name, effects_), daoju->num);
    bg.num.SetShown(daoju->num > 1);
    starg.SetShown(effects_.isTexiao(daoju->name));
    ShowEffectLevel(starg, daoju->name);
}

void ShowEffectLevel(ui::Stars& stars, std::string_view effectName) {
    constexpr int kMostLevels = 3;
    const int level = EffectLevelOf(effectName);
    // The single star lights for level 1 alone; a name without a level counts as 0 and leaves it
    // dark.
    if (IsTexiao1(effectName)) return stars.SetStars(level == 1 ? 1 : 0, 1);
    stars.SetStars(std::min(level, kMostLevels), kMostLevels);
}

}  // namespace kw::core
