#pragma once

#include <optional>

#include "battle/playback/field/figure_tips.h"
#include "battle/playback/field/strike.h"
#include "core/records/zhandou_action.h"
#include "core/records/zhandou_wujiang.h"
#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::core {
struct Game;
}

namespace kw::battle {

class BarMarker;
class Field;
class Puppet;
class UnitGauges;
struct Posting;

/// The figure of one unit. Its tap box, gauges and name stay at its place while its body runs to strike.
class ZhandouWujiangManager : public ui::Widget<ZhandouWujiangManager, ui::Pressable> {
public:
    ZhandouWujiangManager(core::Game& game, Field& field, Posting posting, ui::Point feet);

    void Tick(float seconds);
    /// It is striking, its troop bar is moving, or tips are waiting.
    bool IsBusy() const { return IsStriking() || ishpbarupdating || tips.HasQueued(); }
    bool IsStriking() const { return strike_.has_value(); }
    bool IsFalling() const;
    bool IsDead() const { return zdwj.status == "dead"; }
    /// Takes the figure off the field.
    void Leave();

    /// Runs at the target after a pause. The action's effects, if there is one, show when the blow lands.
    void HitAnim(const ZhandouWujiangManager& target, float redtime, std::optional<core::ZhandouAction> action);
    /// Names a skill that it uses without striking.
    void Cast(std::string_view skill);
    void Dead();
    void Fuhuo();

    // Each of these redraws a part of the figure from `zdwj`, or sets both.
    void UpdateBuffs(const std::vector<core::Buff>& buffs);
    void UpdateCP();
    void UpdateProBg();
    void UpdateTroops();
    float TroopBar() const;
    float ActionBar() const;
    /// Draws its marker over the others of the action bar.
    void RaiseMarker();
    void HiddenUI();
    void ShowUI();

    /// Marks it as a target, with an arrow of that colour.
    void OpenCanSelect(Colour arrow);
    void CloseCanSelect();
    /// The ripple that answers its choice as a priority.
    void Bofang();
    void OnClickPerson();
    void LookUpQingbao();

    core::ZhandouWujiang zdwj;
    const ui::Point feet;
    /// It waits for the player's decision.
    bool isActioning = false;

private:
    void StepTroops(float seconds);
    void Suffer(const TroopTip& tip);
    void StepStrike(float seconds);
    void StepMarks(float seconds);
    void LieDown(bool atOnce);

    core::Game& game_;
    Field& field_;
    ui::Sprite& currentwjpos;
    Puppet& puppet_;
    ui::Label& wujiangnameLabel;
    UnitGauges& gauges_;
    ui::Sprite& selectarrow;
    BarMarker& atnode;
    std::optional<Strike> strike_;
    /// From its own feet to those of its target.
    ui::Point aim_;
    std::optional<core::ZhandouAction> zaction;
    bool ishpbarupdating = false;
    float markTime_ = 0;

public:
    ui::RoundButton& qingbaolook;
    FigureTips tips;
};

using Figure = ZhandouWujiangManager;

}  // namespace kw::battle
