#pragma once

#include <string>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Jianghun;
struct Reply;
}  // namespace kw::core

namespace kw::generals {

class AttributeLines;
class MyWujiangsManager;
class RecastCost;
class SoulHeading;
class SoulPage;

/// The pop-up that asks for new sub-attributes of the selected soul, and shows them before they are kept.
class RecastPanel {
public:
    RecastPanel(core::Game& game, MyWujiangsManager& screen, SoulPage& page);

    void Chongzhu();

private:
    RecastCost& AddCost(std::string buttonName, std::string_view word, std::string countName);
    void InitOldChongzhu();
    /// Null for no preview.
    void InitNewChongzhu(const core::Jianghun* preview);
    void ChongzhuSure();
    void ShowCosts();
    void OnPreview(const core::Reply& reply);
    void OnKept(const core::Reply& reply);

    core::Game& game_;
    MyWujiangsManager& screen_;
    SoulPage& page_;

    ui::Popup& chongzhuineter;
    SoulHeading& heading_;
    ui::Label& chongzhucishu;
    ui::Row& sheets_;
    AttributeLines& oldpros;
    AttributeLines& newpros;
    RecastCost& needjiehun;
    RecastCost& needyuanshinum;
    RecastCost& needyuanshinum2;
    ui::Button& chongzhusurebtn;
};

}  // namespace kw::generals
