#pragma once

#include <array>
#include <vector>

#include "battle/playback/turn/battle_skill_disc.h"
#include "core/records/zhandou_action.h"
#include "core/records/zhandou_skill.h"
#include "ui/fwd.h"

namespace kw::core {
class ProfessionBadge;
}

namespace kw::battle {

class BossPanel;
class BuffIcon;
class EnemyBufPref;
class Field;
class Hud;

/// One skill of the boss, with the turns that it still has to charge; holding it describes it.
class BossSkillPref : public ui::Widget<BossSkillPref, BattleSkillDisc> {
public:
    explicit BossSkillPref(BossPanel& panel);

    void UpdateShow(const core::ZhandouSkill& skill);

private:
    core::ZhandouSkill zdskill;
};

/// The troops, shield, action bar, skills and buffs of the boss at position 6.
class BossPanel {
public:
    BossPanel(Field& field, Hud& hud);

    /// Shows the panel when a boss stands there, and builds it anew.
    void InitBossSkill();
    void UpdateBossSkill();
    /// Follows the boss's figure.
    void Tick();
    void ShuaxinbossHp(const core::ZhandouAction& action);
    void ShowProfession(std::string_view profession);
    /// Draws the bars from the unit as it is now.
    void ShowTroops();
    /// The same, but leaves the numbers as the server last gave them.
    void ShowTroopBar();

    void ShowBossSkillDesc(const core::ZhandouSkill& skill);
    void CloseBossSkillDesc();

    /// Stands in the panel's place against ordinary enemies.
    ui::Label& kezhitip;
    ui::Plate& booshpG;

private:
    void ShowTroops(int hpnow, int hp);
    void ShowShield();
    void UpdateBossBuff(const std::vector<core::Buff>& buffs);
    void ShowBuffDesc(bool pressed);

    Field& field_;
    ui::Column& gauges_;
    ui::Row& head_;
    core::ProfessionBadge& bosspro;
    ui::Label& bossname;
    ui::ProgressBar& booshpslider;
    ui::ProgressBar& bosshudunbar;
    ui::ProgressBar& bossatslider;
    ui::Group<BossSkillPref>& bossskillgrid;
    ui::Pressable& bossBuffClick_;
    ui::Group<BuffIcon>& bossbuffgrid;
    ui::Plate& bossskilldesc;
    ui::Label& bossskilldescname;
    ui::Label& bossskilldescdesc;
    ui::Plate& bossbuffdesc;
    ui::Group<EnemyBufPref>& bufGrid;
    /// The figure's troops and bar when the panel last took them over.
    std::pair<int, float> followed_;
};

}  // namespace kw::battle
