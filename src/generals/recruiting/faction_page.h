#pragma once

#include "generals/recruiting/pool_views.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

/// The pools of the four factions (zhenying), each with seals and a pity count of its own.
class FactionPage : public ui::Widget<FactionPage> {
public:
    /// The page's buttons call the action with 1 or 10.
    FactionPage(core::Game& game, const std::function<void(int draws)>& draw);

    void Ask(std::string_view faction);
    /// From "name,tip,preview".
    void UpdateZhenyingkachiInfo(std::string_view info);
    void UpdateZhenyingJangyinBaodi();
    const std::string& Faction() const { return faction_; }

private:
    void SelectTab();

    core::Game& game_;
    std::string faction_;
    ui::Tabs& tabs_;
    PoolPage& pool_;
    ui::Label& sealName_;
    ui::Label& sealCount_;
};

}  // namespace kw::generals
