#pragma once

#include <string>

#include "core/widgets/recycling_grid.h"
#include "generals/souls/jianghun_equip_pref.h"
#include "generals/souls/soul_rules.h"

namespace kw::core {
class KWManager;
}

namespace kw::generals {

class WordChooser;

/// The player's free souls in a grid, under the chips that filter and sort them.
class SoulBag : public ui::Widget<SoulBag> {
public:
    struct Options {
        /// `suffix` ends the names of the filter's buttons.
        std::string gridName, chooserName, suffix;
        bool sortsByRecasts = false;
        std::function<void(std::string_view word)> onFilter;
        JianghunEquipPref::Pick onClick;
        ui::Action onLongPress;
    };

    SoulBag(core::KWManager& state, Options options);

    /// Sorts the whole bag by weight and lists it.
    void ShowAll();
    /// Lists what a filter word selects.
    void ShowFiltered(std::string_view word);
    /// Draws the listed souls again from the store's records, which a reply may have replaced or removed.
    void Refresh();
    /// The cards of the five lines from the first that is in sight.
    std::vector<JianghunEquipPref*> CardsAtHand() const;

    /// The id of a soul that is never listed.
    std::string withheld;

private:
    /// Lists the free ones among the souls, unmarked.
    void UpdateJianghuns(SoulRecords souls);

    core::KWManager& state_;
    Options options_;
    SoulRecords jhlist;
    WordChooser& chooser_;

public:
    core::RecyclingGrid<JianghunEquipPref>& grid;
};

}  // namespace kw::generals
