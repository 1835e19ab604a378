/*
 * Runs the skill bar of the general whose turn it is. UpdateZhandouUI fills the buttons from
 * `field_.nwj` and chooses the first skill; after that a press goes through OnSkillPress and
 * CanUseTheSkill to Choose, which sets `nowskill` and has UpdateSkillClick rebuild `targetlist`
 * from the skill's aim. The figure's `isActioning` is the gate: SkillOn answers null without it,
 * so a press chooses nothing before UpdateZhandouUI sets it or after Close clears it.
 */
#include "battle/playback/turn/turn_panel.h"

#include "base/lookup.h"
#include "battle/playback/field/field.h"
#include "battle/playback/hud.h"
#include "battle/playback/match.h"
#include "battle/playback/turn/turn_rules.h"
#include "battle/playback/turn/zhandou_skill_click.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/tips.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

constexpr std::string_view kButtonNames[] = {"skill1", "skill2", "skill3", "skillsp"};
constexpr float kDescriptionSeconds = 3;

/// The second and the special skill have to be unlocked.
bool IsLocked(int button, const core::ZhandouSkill& skill) { return IsOneOf(button, 1, 3) && skill.skillname.empty(); }

// The first skill cannot be sealed, and one that is still charging does not count as sealed
// either. A passive skill is sealed by 重创, the others by 沉默.
bool IsSealed(int button, const core::ZhandouSkill& skill, const core::ZhandouWujiang& unit) {
    return button > 0 && skill.IsCharged() && unit.GetBuffByType(IsPassive(skill) ? "重创" : "沉默");
}

ui::Label& AddCost(ui::Node& row, std::string name) {
    ui::Row& cost = row.Add<ui::Row>().Gap(2);
    cost.Add<ui::Label>("", "消耗", ui::kSmall).Muted();
    return cost.Add<ui::Label>(std::move(name), ui::kCaption).Accent();
}

}  // namespace

// Members are built in the order the class declares them, so a container has to stay declared
// above the widgets added to it.
TurnPanel::TurnPanel(core::Game& game, Field& field, Hud& hud)
    : wujianginfoframe(hud.commands.Add<ui::Column>("wujianginfoframe").Fill().Gap(2).Hidden()),
      game_(game),
      field_(field),
      buttons_(wujianginfoframe.Add<ui::Row>().Even()),
      caption_(wujianginfoframe.Add<ui::Row>()),
      skilldesc(caption_.Add<ui::Label>("skilldesc", ui::kCaption).Muted().Centred().Excerpt().Grow()),
      skilldescneedcp(AddCost(caption_, "skilldescneedcp")),
      nowskilldesc(hud.allui.Add<ui::Plate>("nowskilldesc").Width(ui::theme::kPopupWidth).OwnPanel().Hidden()),
      nowskillname_(nowskilldesc.Add<ui::Row>().Add<ui::Label>("nowskillname", ui::kStrong).Accent().Grow()),
      nowskillcost_(AddCost(*nowskillname_.Parent(), "nowskillcost")),
      nowskilltext_(nowskilldesc.Add<ui::Label>("nowskilltext", ui::kCaption)) {
    nowskilldesc.At(ui::Anchor::Bottom, 0, -Hud::kDockHeight - ui::theme::kGap).RaisedWhenShown();
    for (int button = 0; button < std::ssize(skilclicks); ++button) {
        skilclicks[button] = &buttons_.Add<ZhandouSkillClick>(
            std::string(kButtonNames[button]), [this, button](bool pressed) { OnSkillPress(button, pressed); },
            [this, button] { OnSkillHeld(button); });
    }
    // A figure that leaves the field is dropped here, or ClearTarget would later call
    // CloseCanSelect on it.
    field.leaving.Connect([this](Figure& figure) { std::erase(targetlist, &figure); });
}

void TurnPanel::UpdateZhandouUI() {
    const core::ZhandouWujiang& unit = field_.nwj->zdwj;
    wujianginfoframe.Show();
    for (int button = 0; button < std::ssize(skilclicks); ++button) {
        const core::ZhandouSkill& skill = unit.*kSkillSlots[button];
        if (IsLocked(button, skill)) {
            skilclicks[button]->ShowLocked();
        } else {
            skilclicks[button]->UpdateShow(skill, IsSealed(button, skill, unit));
        }
    }
    CloseNowSkillDesc();
    // The first skill is chosen without asking CanUseTheSkill, so a turn starts with `nowskill`
    // and its targets set.
    Choose(0, unit.skill1);
    field_.nwj->isActioning = true;
}

void TurnPanel::Close() {
    ClearTarget();
    CloseNowSkillDesc();
    wujianginfoframe.Hide();
    isskillpress = false;
    for (Figure* figure : field_.wujiangs) figure->isActioning = false;
}

bool TurnPanel::IsTarget(const Figure& figure) const { return IsIn(&figure, targetlist); }

const core::ZhandouSkill* TurnPanel::SkillOn(int button) const {
    if (!field_.nwj || !field_.nwj->isActioning) return nullptr;
    const core::ZhandouSkill& skill = field_.nwj->zdwj.*kSkillSlots[button];
    return IsLocked(button, skill) ? nullptr : &skill;
}

void TurnPanel::OnSkillPress(int button, bool pressed) {
    isskillpress = pressed && !game_.guard.IsFriendInterActive();
    if (!isskillpress) return CloseNowSkillDesc();
    const core::ZhandouSkill* skill = SkillOn(button);
    if (!skill) return;
    // A skill that cannot be used is still described, while the earlier choice and its targets
    // stay.
    if (CanUseTheSkill(*skill)) Choose(button, *skill);
    ShowNowSkillDesc(*skill);
}

void TurnPanel::OnSkillHeld(int button) {
    const core::ZhandouSkill* skill = SkillOn(button);
    if (!skill || !isskillpress) return;
    // Holding also puts the skill in the caption, even when the press could not choose it. The
    // popup's three seconds start again: pressed at 0 s and held at 1 s, it closes at 4 s unless
    // released earlier.
    Describe(*skill);
    ShowNowSkillDesc(*skill);
}

void TurnPanel::Choose(int button, const core::ZhandouSkill& skill) {
    nowskill = skill;
    for (ZhandouSkillClick* other : skilclicks) other->SetSelected(other == skilclicks[button]);
    Describe(skill);
    UpdateSkillClick();
}

// Passive, silenced and too costly skills are refused without a word; one that is still charging
// gives a tip, so `needcd` 3 and `nowcd` 1 announce 2 more rounds. Silence does not stop a skill
// without a cooldown. A charged reviving skill also needs a fallen ally who can be revived.
bool TurnPanel::CanUseTheSkill(const core::ZhandouSkill& skill) const {
    const bool silenced = skill.needcd > 0 && field_.nwj->zdwj.GetBuffByType("沉默");
    if (IsPassive(skill) || silenced || field_.match.cpower < skill.needcp) return false;
    if (skill.IsCharged()) return AimOf(skill) != Aim::FallenAllies || HasTeamMateDead();
    game_.tips.Add(fmt::format("还需要{}回合才可使用", skill.needcd - skill.nowcd));
    return false;
}

bool TurnPanel::HasTeamMateDead() const {
    return std::ranges::any_of(field_.wujiangs, [this](const Figure* figure) {
        return CanBeRevived(figure->zdwj) && field_.match.IsOnSideOf(figure->zdwj, field_.nwj->zdwj.teamcode);
    });
}

void TurnPanel::Describe(const core::ZhandouSkill& skill) {
    skilldesc.SetText(skill.desc);
    skilldescneedcp.SetText(skill.needcp);
}

void TurnPanel::ShowNowSkillDesc(const core::ZhandouSkill& skill) {
    const std::string cooldown = skill.needcd > 1 ? fmt::format("\n[00ff00](冷却{}回合)[-]", skill.needcd) : "";
    nowskillname_.SetText(skill.skillname);
    nowskillcost_.SetText(skill.needcp);
    nowskilltext_.SetText(skill.desc + cooldown);
    nowskilldesc.Show();
    // The old countdown is dropped, or a popup shown at 0 s and again at 2 s would close at 3 s
    // instead of 5 s.
    closing_.Cancel();
    closing_ = nowskilldesc.After(kDescriptionSeconds, [this] { CloseNowSkillDesc(); });
}

void TurnPanel::CloseNowSkillDesc() { nowskilldesc.Hide(); }

// The fallen are marked only for a FallenAllies skill, the living only for one aimed at their
// side, so an aim of Nobody leaves the list empty. Sides are judged by the match's team code.
void TurnPanel::UpdateSkillClick() {
    ClearTarget();
    const Aim aim = AimOf(nowskill);
    for (Figure* figure : field_.wujiangs) {
        const bool ally = field_.match.IsOnSideOf(figure->zdwj, field_.match.teamcode);
        const bool marked = figure->IsDead() ? aim == Aim::FallenAllies && ally && CanBeRevived(figure->zdwj)
                                             : aim == (ally ? Aim::Allies : Aim::Enemies);
        if (!marked) continue;
        // An ally gets colour 2 whatever the professions. Against enemies, an actor of 剑 gets 2
        // for 枪 and 0 for 骑.
        figure->OpenCanSelect(ArrowColour(ally ? 2 : Kezhi(field_.nwj->zdwj.pro, figure->zdwj.pro)));
        targetlist.push_back(figure);
    }
}

void TurnPanel::ClearTarget() {
    // The list is emptied before the loop starts, so a change to `targetlist` during it cannot
    // disturb the iteration.
    for (Figure* figure : std::exchange(targetlist, {})) figure->CloseCanSelect();
}

}  // namespace kw::battle
