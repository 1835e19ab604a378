#pragma once

#include <memory>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {
class GeneralList;
}

namespace kw::social {

class LianmengManager;
class LianmengShoubeiPref;

/// The page on which the player forms his defending line-ups for the war. Changes are local until he sends them.
class WarGarrisonPanel {
public:
    WarGarrisonPanel(core::Game& game, LianmengManager& manager);

private:
    void OpenLianmengZhanShoubei(std::string_view text);
    void LianmengzhanShoubeiShezhiChoose(LianmengShoubeiPref& row);
    void LianmengZhanShoubeiChooseWj(std::shared_ptr<core::Wujiang> general);
    void UpdateCanShoubeiWj();
    bool IsOtherShoubeiwj(const core::Wujiang& general) const;
    void LianmengZhanShoubeiSure();

    core::Game& game_;
    LianmengManager& manager_;
    ui::Page& lianmengjudianshezhi;
    ui::List<LianmengShoubeiPref>& lmzshoubeigrid;
    generals::GeneralList& lmzshoubeiwjgrid;
    /// Set whenever the page is open.
    LianmengShoubeiPref* currentlmsb = nullptr;
};

}  // namespace kw::social
