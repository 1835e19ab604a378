#pragma once

#include <array>
#include <vector>

#include "core/records/zhandou_skill.h"
#include "ui/fwd.h"
#include "ui/job.h"

namespace kw::core {
struct Game;
}

namespace kw::battle {

class Field;
class Hud;
class ZhandouSkillClick;
class ZhandouWujiangManager;

/// The acting general's skills, and the targets of the one that is chosen.
class TurnPanel {
public:
    TurnPanel(core::Game& game, Field& field, Hud& hud);

    /// Shows the skills of `field.nwj`, who must exist, with the first one chosen.
    void UpdateZhandouUI();
    void Close();
    bool IsTarget(const ZhandouWujiangManager& figure) const;

    ui::Column& wujianginfoframe;
    std::array<ZhandouSkillClick*, 4> skilclicks{};
    core::ZhandouSkill nowskill;
    bool isskillpress = false;

private:
    /// The acting general's skill on that button; null outside a turn, and for a locked button.
    const core::ZhandouSkill* SkillOn(int button) const;
    void OnSkillPress(int button, bool pressed);
    void OnSkillHeld(int button);
    void Choose(int button, const core::ZhandouSkill& skill);
    bool CanUseTheSkill(const core::ZhandouSkill& skill) const;
    bool HasTeamMateDead() const;
    void Describe(const core::ZhandouSkill& skill);
    void ShowNowSkillDesc(const core::ZhandouSkill& skill);
    void CloseNowSkillDesc();
    void UpdateSkillClick();
    void ClearTarget();

    core::Game& game_;
    Field& field_;
    ui::Row& buttons_;
    ui::Row& caption_;
    ui::Label& skilldesc;
    ui::Label& skilldescneedcp;
    ui::Plate& nowskilldesc;
    ui::Label& nowskillname_;
    ui::Label& nowskillcost_;
    ui::Label& nowskilltext_;
    ui::Job closing_;
    std::vector<ZhandouWujiangManager*> targetlist;
};

}  // namespace kw::battle
