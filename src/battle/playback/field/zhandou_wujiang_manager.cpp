/*
 * Runs one unit on the field, keeping its record zdwj and the puppet, gauges, name and marker that
 * show it in step. Tick moves the marks, takes up waiting troop tips, slides the troop bar and
 * then plays either the strike under way or the idle cycle. HitAnim sets up a strike, and
 * StepStrike hands its action to the field when the blow lands. LieDown and Fuhuo change status,
 * body and labels together, and many other methods first ask whether the unit is dead.
 */
#include "battle/playback/field/zhandou_wujiang_manager.h"

#include "base/lookup.h"
#include "battle/playback/field/buff_icon.h"
#include "battle/playback/field/field.h"
#include "battle/playback/field/puppet.h"
#include "battle/playback/field/unit_gauges.h"
#include "battle/playback/match.h"
#include "core/shell/game.h"
#include "core/shell/sound_manager.h"
#include "core/state/kw_manager.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr ui::Extent kTapBox{84, 84}, kAncientTapBox{160, 160};
/// How far before its target a striker stops.
constexpr float kArmsLength = 50;
/// The share of that way which one who shoots runs.
constexpr float kShootersRun = 0.35f;
/// Less damage than this sounds as parried.
constexpr int kLeastWound = 11;
constexpr std::string_view kShields[] = {"dun", "dun1", "hujiadun", "bawang", "wudi"};

bool StandsAtRight(ui::Point feet) { return feet.x > ui::kScreen.Centre().x; }

// The amount is tested first, so even a critical hit of 10 sounds parried, while one of 11 sounds
// like a cut.
std::string_view SoundOf(const TroopTip& tip) {
    if (tip.amount < kLeastWound) return "格挡";
    return tip.kind == TroopTip::Kind::Damage ? "轻砍后半" : "重砍后半";
}

}  // namespace

// The unit is moved out of posting into zdwj, so whatever is built afterwards has to read zdwj.
// The gauges, the arrow and the tips are placed by the puppet's height, which needs the puppet to
// exist.
ZhandouWujiangManager::ZhandouWujiangManager(core::Game& game, Field& field, Posting posting, ui::Point feet)
    : Widget("ZhandouWujiangManager", [this] { OnClickPerson(); }),
      zdwj(std::move(posting.unit)),
      feet(feet),
      game_(game),
      field_(field),
      currentwjpos(Add<ui::Sprite>("currentwjpos", "skin/halo").Size(84).At(ui::Anchor::Bottom, 0, 42).Hidden()),
      puppet_(Add<Puppet>(zdwj, !posting.facesRight).At(ui::Anchor::Bottom)),
      wujiangnameLabel(Add<ui::Label>("wujiangnameLabel", zdwj.name, ui::kCaption).Outlined().OneLine().Centred()),
      gauges_(Add<UnitGauges>(posting.viewersSide).At(ui::Anchor::Bottom, 0, -puppet_.Tallness())),
      selectarrow(Add<ui::Sprite>("selectarrow", "icon/down").Size(24).Hidden()),
      atnode(field.atzero.Add<BarMarker>(puppet_.figure, zdwj.pro, posting.viewersSide)),
      qingbaolook(Add<ui::RoundButton>(zdwj.isboss ? "lookupbossbtn" : "qingbaolook", "查", [this] { LookUpQingbao(); })
                      .Diameter(30)),
      tips(field.tipLayer, game.state.zonghitspd, feet - ui::Point{0, puppet_.Tallness() / 2},
           feet.y - puppet_.Tallness() - 8) {
    const ui::Extent box = puppet_.isshangguboss ? kAncientTapBox : kTapBox;
    // The lower edge of the box lies on the feet, so children anchored to the bottom are measured
    // from the ground.
    Size(box.width, box.height).PlaceAt({feet.x, feet.y - box.height / 2}).OwnPanel();
    currentwjpos.SetScale(1, 0.3f);
    wujiangnameLabel.Width(kTapBox.width + kWide).At(ui::Anchor::Bottom, 0, 22);
    selectarrow.At(ui::Anchor::Bottom, 0, -puppet_.Tallness() - 18);
    if (zdwj.isboss && zdwj.poscode == kBossPosition) {
        // The boss panel would cover an arrow over his head.
        selectarrow.At(ui::Anchor::Bottom, kTapBox.width, -puppet_.Tallness() / 3).SetRotation(90);
    }
    qingbaolook.SmallOnPurpose().At(StandsAtRight(feet) ? ui::Anchor::BottomLeft : ui::Anchor::BottomRight).Hidden();

    zdwj.buffs.clear();
    atnode.JumpTo(ActionBar());
    UpdateTroops();
    UpdateProBg();
    UpdateCP();
    ShowUI();
    // Comes after ShowUI and the marker's set-up, since LieDown hides them again; a unit that
    // arrives dead lies there without a fall.
    if (IsDead()) LieDown(true);
}

// Falling and rising run on the same job, and the status tells them apart: Fuhuo makes it normal
// as soon as the rise begins.
bool ZhandouWujiangManager::IsFalling() const { return IsDead() && puppet_.IsFallingOrRising(); }

// The marker hangs on the field's action bar, not under this node, so it has to be destroyed
// separately.
void ZhandouWujiangManager::Leave() {
    atnode.Destroy();
    Destroy();
}

void ZhandouWujiangManager::Tick(float seconds) {
    StepMarks(seconds);
    tips.Tick(seconds);
    StepTroops(seconds);
    puppet_.Tick(seconds);
    // Leaves before Breathe, which would replace the attack frame with an idle one.
    if (strike_) return StepStrike(seconds);
    puppet_.Breathe(isActioning ? seconds : seconds / 2);
}

void ZhandouWujiangManager::StepMarks(float seconds) {
    atnode.Follow(ActionBar(), zdwj.spd, seconds);
    markTime_ = std::fmod(markTime_ + seconds, 1.0f);
    // Falls from 1 to 0 and climbs back within each second; at a markTime_ of 0.25 it is 0.5.
    const float wave = std::abs(2 * markTime_ - 1);
    currentwjpos.SetShown(field_.nwj == this && !IsDead());
    currentwjpos.SetOpacity(isActioning ? 0.5f + wave / 2 : 0.5f);
    if (selectarrow.IsSwitchedOn()) selectarrow.SetOffset({0, -gauges_.BuffsHeight() - 8 * wave});
}

void ZhandouWujiangManager::StepTroops(float seconds) {
    // The next tip waits until the bar has caught up with the last, so that hits show one after
    // another.
    if (!ishpbarupdating) {
        if (const auto tip = tips.PlayTroopTip()) Suffer(*tip);
    }
    const float hpvalue = std::clamp(Ratio(zdwj.hpnow, zdwj.hp), 0.0f, 1.0f);
    const float gap = hpvalue - TroopBar();
    // Moves by ten times the gap a second, but at least by one whole bar: with a gap of 0.5 and a
    // step of 0.02 seconds, 5 * 0.02 = 0.1.
    const float stride = std::max(1.0f, 10 * std::abs(gap)) * seconds;
    ishpbarupdating = std::abs(gap) > stride;
    // Within one stride of the goal the bar is set exactly, so it cannot overshoot and swing back
    // and forth.
    if (!ishpbarupdating) return UpdateTroops();
    gauges_.hpSlider.SetValue(TroopBar() + std::copysign(stride, gap));
}

void ZhandouWujiangManager::Suffer(const TroopTip& tip) {
    if (tip.kind == TroopTip::Kind::Heal) {
        zdwj.AdHp(tip.amount);
        return puppet_.Recover();
    }
    // A sound already playing is left alone, so simultaneous hits do not pile up.
    if (!game_.sound.IsPlaying()) game_.sound.PlaySound(SoundOf(tip));
    puppet_.Flinch(tip.kind == TroopTip::Kind::Critical);
    if (tip.kind == TroopTip::Kind::Critical) field_.Shake();
    // The server alone tells the troops of an expedition's enemies, whom others attack as well.
    const bool spared = field_.match.Is("pveyuanzheng") && zdwj.poscode >= kBossPosition;
    // A shielded or spared hit has still flinched and sounded above; just the count stays. Troops
    // stop at 0.
    if (!tip.shielded && !spared) zdwj.hpnow = std::max(zdwj.hpnow - tip.amount, 0);
}

void ZhandouWujiangManager::HitAnim(const Figure& target, float redtime, std::optional<core::ZhandouAction> action) {
    const ui::Point before{StandsAtRight(feet) ? kArmsLength : -kArmsLength, 0};
    aim_ = target.feet - feet;
    // The run ends 50 short of the target, on the striker's own side. From the right with an aim
    // of -300, the reach is -250; one who shoots covers 0.35 of it, -87.5.
    strike_.emplace((aim_ + before) * (puppet_.Shoots() ? kShootersRun : 1), puppet_.atkcount, redtime);
    zaction = std::move(action);
    field_.UpdateAttackcengci(*this);
}

void ZhandouWujiangManager::StepStrike(float seconds) {
    // The strike stands still during an announcement, its opening pause included.
    if (field_.IsAnnouncing()) return;
    const bool landed = strike_->Step(seconds, game_.state.zonghitspd, field_.IsDimmed());
    wujiangnameLabel.SetColour(strike_->IsOver() ? kText : kBad);
    puppet_.SetOffset(strike_->Displacement());
    puppet_.ShowAttackFrame(strike_->Frame());
    // Follows SetOffset because the aim is measured from the rest position and the missile starts
    // from the displaced puppet: with an aim of 300 and 80 covered, 220 remain.
    puppet_.Shoot(aim_ - puppet_.Offset(), strike_->Swing());
    if (strike_->IsOver()) strike_.reset();
    // Landing is reported in a single step, before the way home. A strike without an action plays
    // in full and tells the field nothing.
    if (landed && zaction) field_.HitOver(*zaction);
}

void ZhandouWujiangManager::Cast(std::string_view skill) {
    tips.SkillTipAnim(skill);
    if (!skill.empty()) puppet_.Invoke();
}

void ZhandouWujiangManager::Dead() {
    // A repeated call does not start the fall again.
    if (!IsDead()) LieDown(false);
}

void ZhandouWujiangManager::LieDown(bool atOnce) {
    selectarrow.Hide();
    zdwj.status = "dead";
    puppet_.Fall(atOnce);
    // Clears the icons alone; zdwj.buffs keeps its list until the next UpdateBuffs.
    gauges_.ShowBuffs({});
    HiddenUI();
    atnode.Hide();
    wujiangnameLabel.SetOpacity(0);
}

void ZhandouWujiangManager::Fuhuo() {
    // Has to be asked before the status changes, or the body would stay down. ShowUI needs the new
    // status, so it follows. For a living unit this just refreshes the labels.
    if (IsDead()) puppet_.Rise();
    zdwj.status = "normal";
    ShowUI();
    atnode.Show();
    wujiangnameLabel.SetOpacity(1);
}

void ZhandouWujiangManager::UpdateBuffs(const std::vector<core::Buff>& buffs) {
    zdwj.buffs = Stacked(buffs);
    gauges_.ShowBuffs(zdwj.buffs);
    // The other name lasts as long as the buff does; the first update without it restores the
    // unit's own.
    wujiangnameLabel.SetText(zdwj.GetBuffByType("taiping") ? "傀儡" : zdwj.name);
    puppet_.SetCharging(zdwj.GetBuffByType("蓄力") != nullptr);
    const auto shields = [](const core::Buff& buff) { return IsIn(buff.type, kShields); };
    puppet_.SetShielded(!IsDead() && std::ranges::any_of(zdwj.buffs, shields));
}

void ZhandouWujiangManager::UpdateCP() { gauges_.UpdateEnergy(zdwj.cp); }

void ZhandouWujiangManager::UpdateProBg() { gauges_.probg.UpdateShow(zdwj.pro); }

// Both values are shares of zdwj.hp: with hp 1000, hpnow 600 and hpmaxnow 800, the bar stands at
// 0.6 under a ceiling of 0.8.
void ZhandouWujiangManager::UpdateTroops() {
    gauges_.hpSlider.SetValue(Ratio(zdwj.hpnow, zdwj.hp));
    gauges_.hpSlider.SetCeiling(Ratio(zdwj.hpmaxnow, zdwj.hp));
}

float ZhandouWujiangManager::TroopBar() const { return gauges_.hpSlider.Value(); }

float ZhandouWujiangManager::ActionBar() const { return Ratio(zdwj.atbar, core::ZhandouWujiang::kFullBar); }

void ZhandouWujiangManager::RaiseMarker() { atnode.BringToFront(); }

void ZhandouWujiangManager::HiddenUI() { gauges_.Hide(); }

// A boss has no gauges over its head, even when revived.
void ZhandouWujiangManager::ShowUI() { gauges_.SetShown(!zdwj.isboss && !IsDead()); }

// A dead unit is raised as a ghost with its name half visible, so that it can be picked.
// CloseCanSelect must follow to lay it down again; for a living unit that merely hides the arrow.
void ZhandouWujiangManager::OpenCanSelect(Colour arrow) {
    selectarrow.SetTint(arrow);
    selectarrow.Show();
    if (!IsDead()) return;
    puppet_.ShowGhost(true);
    wujiangnameLabel.SetOpacity(0.5f);
}

void ZhandouWujiangManager::CloseCanSelect() {
    selectarrow.Hide();
    if (!IsDead()) return;
    puppet_.ShowGhost(false);
    wujiangnameLabel.SetOpacity(0);
}

void ZhandouWujiangManager::Bofang() { puppet_.Radiate(kWhite); }

void ZhandouWujiangManager::OnClickPerson() { field_.tapped.Emit(*this); }

void ZhandouWujiangManager::LookUpQingbao() { field_.lookedUp.Emit(*this); }

}  // namespace kw::battle
