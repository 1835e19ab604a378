#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {
class WujiangUIPref;
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::generals {

class JianghunEquipPref;
class JianghunInfoManager;
class MyWujiangsManager;
class SoulBag;
class SoulSlot;

/// The soul tab of a general's page: his six slots, what they add, and the bag.
class SoulPage {
public:
    SoulPage(core::Game& game, MyWujiangsManager& screen, JianghunInfoManager& info);

    /// Opens the tab, unless a pop-up is in the way.
    void OnClickJianghun();
    void Open();
    /// Draws the selected general's souls and, unless `isback`, the whole bag.
    void UpdateShowWujiangJianghun(bool isback);
    /// Applies a reply that changed what he wears, and lists the bag by the last filter word.
    void ApplyWornChanges(const core::Reply& reply);

    // Other panels bring their own buttons.
    /// A round button in a corner of the stage's middle; it does nothing while a pop-up is in the way.
    void AddStageButton(ui::Anchor corner, std::string name, std::string_view caption, ui::Action action);
    ui::Row& Footer() { return footer_; }

    /// The last filter word chosen, here or in the workshop.
    std::string jianghunzhenglitype;
    Signal<> redrawn;

private:
    void AddSlots();
    void AddTotals();
    void ShowGeneral();
    void JianghunZhengli(std::string_view word);
    void OpenSoul(JianghunEquipPref& card);
    void SendForSoulAndGeneral(std::string_view word);
    void AllXiezaijianghun();

    core::Game& game_;
    MyWujiangsManager& screen_;
    JianghunInfoManager& info_;

    ui::Stack& stage_;
    ui::Stack& middle_;
    core::WujiangUIPref& figure_;
    ui::Label& jhintername;
    ui::Row& setLine_;
    ui::Label& jh4jiantao;
    ui::Column& body_;
    ui::Table& totals_;
    std::array<SoulSlot*, 6> jheplist{};
    std::array<ui::Label*, 8> totalLabels_{};

public:
    SoulBag& bag;

private:
    ui::Row& footer_;
};

}  // namespace kw::generals
