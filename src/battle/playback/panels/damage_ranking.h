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

    void Open(bool shown);
    void UpdatePveBossDmg(const std::vector<std::string>& rows);

private:
    void OnClickYincangOrZhanshiDmg() { Unfold(!IsUnfolded()); }
    bool IsUnfolded() const;
    void Unfold(bool unfolded);

    ui::Column& corner_;
    ui::Plate& pvebossdmgInter;
    ui::List<PveBossDmgPref>& pvebossdmgGrid;
    ui::Button& yincangdmgbtn;
};

}  // namespace kw::battle
