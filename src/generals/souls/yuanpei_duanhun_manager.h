#pragma once

#include <memory>
#include <string>

#include "ui/fwd.h"

namespace kw::core {
class ItemIcon;
struct Game;
struct MapDaoju;
struct Reply;
}  // namespace kw::core

namespace kw::generals {

class EffectLevelBox;

/// The pop-up that upgrades or recycles an effect item of the item bag. It asks for the bag's redraw by `bagChanged`.
class YuanpeiDuanhunManager {
public:
    explicit YuanpeiDuanhunManager(core::Game& game);

    void OpenYuanpeiDuanhunInter(const core::MapDaoju& item);
    /// Recycles the item without asking.
    void HuishouYuanpei(const core::MapDaoju& item);

private:
    void UpdateShow(const core::MapDaoju& item);
    void YuanpeiduanhunInterBack();
    void OnUpgraded(const core::Reply& reply);
    void OnRecycled(const core::Reply& reply);

    core::Game& game_;
    /// The full name of the item on show.
    std::string daoju;

    ui::Popup& yuanpeiduanhunInter;
    ui::Row& head_;
    core::ItemIcon& icon_;
    ui::Column& titles_;
    ui::Label& texiaoname;
    ui::Label& huishoudesc;
    EffectLevelBox& current_;
    EffectLevelBox& xiaoguog;
    ui::Label& xiaoguomax;
    ui::Table& costs_;
    ui::Label& needhundian;
    ui::Label& needgold;
    ui::MessagePopup& huishousureinter;
    ui::Button& duanhunbtn;
};

}  // namespace kw::generals
