#pragma once

#include <memory>
#include <string_view>

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
class ItemIcon;
struct Equip;
}  // namespace kw::core

namespace kw::generals {

/// The row of a free piece of equipment.
class EquipPref : public ui::ListRow {
public:
    EquipPref();

    void UpdateShow(std::shared_ptr<core::Equip> e);

    std::shared_ptr<core::Equip> equip;

private:
    core::ItemIcon& icon_;
    ui::Column& texts_;
    ui::Row& head_;
    ui::Label& equipname;
    ui::Label& lv;
    ui::Label& owner;
    ui::Grid& texiaos;
};

/// The place of a general's weapon or armour: the piece that he wears there, or an empty frame.
class EquipingEquipManager : public ui::Widget<EquipingEquipManager> {
public:
    EquipingEquipManager(std::string cellName, std::string_view caption);

    /// Null empties it.
    void UpdateShow(std::shared_ptr<core::Equip> e);

    std::shared_ptr<core::Equip> equip;
    ui::Pressable& cell;

private:
    ui::Label& vacancy_;
    core::ItemIcon& icon_;
    ui::Label& ename;
    ui::Label& lv;
};

}  // namespace kw::generals
