#pragma once

#include "ui/widgets/button.h"

namespace kw::core {
class ItemIcon;
struct EffectCatalogue;
struct MapDaoju;
}  // namespace kw::core

namespace kw::city {

/// What the selected item is, with the button for what can be done with it. Its owner gives the buttons their actions.
class ItemDetail : public ui::Widget<ItemDetail> {
    ui::Row& heading_;
    core::ItemIcon& icon_;
    ui::Column& titles_;
    ui::Label& daojunamel;
    ui::Label& held_;
    ui::Label& daojudescl;

public:
    ItemDetail();

    void UpdateShow(const core::MapDaoju& item, const core::EffectCatalogue& effects);

    ui::Button& daojuusebtn;
    ui::Button& daojusalebtn;
    ui::Button& recycle;
    ui::Button& daojuduanhunbtn;
};

}  // namespace kw::city
