#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
class ChuzhanShow;
struct Game;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {
class GeneralList;
}

namespace kw::social {

class LianmengManager;

/// The page on which the player sets his two line-ups for the defence of the alliance's city.
class CityGarrisonPanel {
public:
    CityGarrisonPanel(core::Game& game, LianmengManager& manager);

    void OpenLianmengjudianshezhi();

private:
    void UpdateshowJudianShezhi();
    void Restore(std::string_view recordIds, int firstSlot);
    void LianmengjudiClick(const std::shared_ptr<core::Wujiang>& general);
    void Shoubei();

    core::Game& game_;
    LianmengManager& manager_;
    ui::Page& lianmengjudianshezhi;
    const std::vector<core::ChuzhanShow*> chuzhanlist;
    generals::GeneralList& zhudiGrid;
};

}  // namespace kw::social
