#pragma once

#include "core/widgets/skill_disc.h"

namespace kw::core {
struct ZhandouSkill;
}

namespace kw::battle {

/// A skill in battle: its name, the turns of charge that it costs, and those that it still lacks.
class BattleSkillDisc : public core::SkillDisc {
public:
    BattleSkillDisc(std::string name, float diameter);

    void UpdateShow(const core::ZhandouSkill& skill);

protected:
    ui::Row& moulue;
    ui::Label& needmoulue;
};

}  // namespace kw::battle
