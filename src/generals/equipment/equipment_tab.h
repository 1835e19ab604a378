#pragma once

#include <string>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
class WujiangUIPref;
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::generals {

class EquipDescManager;
class EquipingEquipManager;
class EquipPref;
class MyWujiangsManager;
class WordChooser;

/// The equipment tab of a general's page: his weapon and armour, and the free pieces that he may wear.
class EquipmentTab {
public:
    EquipmentTab(core::Game& game, MyWujiangsManager& screen, EquipDescManager& details);

private:
    void AddFilters();
    void AddReplies();
    /// Replaces the store's equipment and shows the tab. False when there is no general to show.
    bool OpenEquipInter(std::string_view info);
    void UpdateEquipsByZhengliType(std::string_view word);
    void EquipingEquip();

    core::Game& game_;
    MyWujiangsManager& screen_;
    EquipDescManager& details_;

    ui::Stack& stage_;
    core::WujiangUIPref& figure_;
    ui::Label& equipinterwjname;
    EquipingEquipManager& wq;
    EquipingEquipManager& fj;
    ui::Column& body_;
    WordChooser& chooser_;
    ui::List<EquipPref>& equipgrid;
};

}  // namespace kw::generals
