#pragma once

#include "generals/talents/talent_rules.h"
#include "ui/fwd.h"

namespace kw::core {
class ItemIcon;
struct Game;
}  // namespace kw::core

namespace kw::generals {

/// The pop-up of one talent: what it does, what it needs, and the button that raises it.
class TalentDetails {
public:
    TalentDetails(ui::Node& parent, core::Game& game);

    void Open(std::string_view talentName);
    /// Shows the talent as the store now has it; closes when it is gone.
    void Refresh();
    void CloseTianfuDescInter();

private:
    /// An item of the cost, with the counts needed and held.
    struct Cost {
        Cost(ui::Node& parent, const std::string& name);
        void UpdateShow(const TalentNeed* need, const core::KWManager& state);

        ui::Row& group;
        core::ItemIcon& icon;
        ui::Label& item;
        ui::Label& counts;
    };

    void UpdateShow(const Talent& talent);
    void Nodelevelup();

    core::Game& game_;
    /// The name of the talent that is shown.
    std::string currentnode;
    ui::Popup& tianfudescInter;
    ui::Row& heading_;
    ui::Sprite& icon_;
    ui::Label& tianfuname;
    ui::Label& tianfulv;
    ui::Label& tianfudesc;
    ui::Plate& tianfudesc2g;
    ui::Label& tianfulv2;
    ui::Label& tianfudesc2;
    ui::Plate& qianzhis;
    std::vector<ui::Label*> qianzhils;
    Cost cailiao1, cailiao2;
};

}  // namespace kw::generals
