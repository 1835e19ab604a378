#pragma once

#include "campaigns/conquest/taofa_manager.h"

namespace kw::campaigns {

/// The chosen node and the panel beside it: attacking, giving up, the levy and the battle log.
class NodeChoice {
public:
    explicit NodeChoice(TaofaManager& manager);

    /// Null while nothing is chosen.
    std::shared_ptr<TaoFaNode> Chosen() const;
    /// Sends the word with the chosen node's place, and tells whether it went.
    bool SendForChosen(std::string_view word);
    void HidePanels();
    void Deselect();

    /// The player has asked for the chosen node's intelligence.
    Signal<> intelAsked;

private:
    /// A panel beside the chosen node.
    struct Details {
        ui::Plate& panel;
        ui::Row& heading;
        ui::Label& place;
        ui::Row& buttons;
        ui::Button& allOut;
    };

    Details AddDetails(std::string name, std::string placeName);
    void AddBattleLog();
    void ChooseNode(TaofanodeManager& tanm);
    void ShowDetails(const Details& details);
    void Zhengshou(TaoFaNode& node);
    void Gongzhan() { Attack(false); }
    void QuanliGongzhan() { Attack(true); }
    void Attack(bool allOut);
    void GongzhanOrFangqi();
    void FangqiLingdi() { SendForChosen("fangqishangluonode"); }

    TaofaManager& manager_;
    TaofanodeManager* choosenodemanager = nullptr;
    /// For an own or a free node, and for another player's.
    const Details xiangxi, fxiangxi;
    ui::Label& gongzhanorfangqi;
    ui::Label& fname;
};

}  // namespace kw::campaigns
