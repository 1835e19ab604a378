#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::battle {

/// Sorts "damage,name|…" by damage and gives each row as "rank,damage,name".
std::vector<std::string> RankDamage(std::string_view entries);

/// One row of the damage ranking.
class PveBossDmgPref : public ui::Widget<PveBossDmgPref> {
public:
    PveBossDmgPref();

    void UpdateShow(std::string_view row);

    ui::Label& rank;
    ui::Label& mname;
    ui::Label& dmg;
};

/// Who has dealt how much damage to a boss that several players fight.
class DamageRanking {
public:
    explicit DamageRanking(ui::Node& hud);

    /// Without a boss the enemies fill their half of the field, and so the ranking moves up into the sky.
    void Open(bool shown, bool againstBoss);
    /// While their number stays the same, the rows keep their places and each is found by its name.
    void UpdatePveBossDmg(const std::vector<std::string>& rows);

private:
    void OnClickYincangOrZhanshiDmg() { Unfold(!IsUnfolded()); }
    bool IsUnfolded() const;
    void Unfold(bool unfolded);

    ui::Column& corner_;
    ui::Plate& pvebossdmgInter;
    ui::Label& title_;
    ui::List<PveBossDmgPref>& pvebossdmgGrid;
    ui::Button& yincangdmgbtn;
    std::vector<std::string> pvebossdmgs;
};

}  // namespace kw::battle
