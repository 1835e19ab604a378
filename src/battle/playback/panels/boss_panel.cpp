/*
 * Mirrors the unit at position 6 in a panel at the top of the screen, with its troops, shield,
 * action bar, skills and buffs. The figure is looked up again at each use and not kept, so every
 * method copes with its absence. InitBossSkill sets the panel up for a battle and has to run
 * before Tick does anything. After that, troops come by two paths: Tick follows the figure in
 * ordinary battles, and for a shared boss the numbers come from the text of an action. Buffs
 * arrive through the field's signal.
 */
#include "battle/playback/panels/boss_panel.h"

#include "base/lookup.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/playback/field/buff_icon.h"
#include "battle/playback/field/field.h"
#include "battle/playback/hud.h"
#include "battle/playback/match.h"
#include "battle/playback/panels/enemy_buf_pref.h"
#include "battle/playback/turn/turn_rules.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using namespace ui::theme;
using Hue = ui::ProgressBar::Hue;

constexpr std::string_view kShield = "hujiadun";
constexpr int kShieldPercent = 35, kLongestSkillName = 4;

// Takes a copy, so the unit's own list keeps the shield, which ShowShield still has to find there.
// The shield has a bar of its own and is left out of the icons and the list.
std::vector<core::Buff> WithoutShield(std::vector<core::Buff> buffs) {
    std::erase_if(buffs, [](const core::Buff& buff) { return buff.type == kShield; });
    return buffs;
}

ui::Plate& AddDescription(Hud& hud, std::string name) {
    ui::Plate& plate = hud.allui.Add<ui::Plate>(std::move(name)).Width(kPopupWidth).At(ui::Anchor::Top, 0, 230);
    return plate.OwnPanel().RaisedWhenShown().Hidden();
}

}  // namespace

BossSkillPref::BossSkillPref(BossPanel& panel) : Widget("BossSkillPref", 38) {
    Width(50).Padding(0);
    Rounds().SetFont(ui::kStrong);
    Rounds().At(ui::Anchor::Top, 0, 2);
    skillname.SetFont(ui::kSmall);
    // Reads the stored skill at the moment of the press, so the description follows the latest
    // UpdateShow. Letting go closes it.
    OnPress([this, &panel](bool pressed) { pressed ? panel.ShowBossSkillDesc(zdskill) : panel.CloseBossSkillDesc(); });
}

void BossSkillPref::UpdateShow(const core::ZhandouSkill& skill) {
    zdskill = skill;
    BattleSkillDisc::UpdateShow(skill);
    const std::string name(Utf16Prefix(skill.skillname, kLongestSkillName));
    // Length is counted in UTF-16 units and not in bytes, as one Chinese character takes three
    // bytes in UTF-8. A name of one character gets a space on each side.
    skillname.SetText(Utf16Length(name) == 1 ? " " + name + " " : name);
    icon.SetTint(skill.IsCharged() ? kWhite : kGrey);
    skillname.SetColour(skill.IsCharged() ? kWhite : kGrey);
}

BossPanel::BossPanel(Field& field, Hud& hud)
    : kezhitip(hud.top.Add<ui::Label>("kezhitip", "剑克枪　枪克骑　骑克剑　弓克策", ui::kSmall)),
      booshpG(hud.top.Add<ui::Plate>("booshpG").AsRow(kTight).Padding(kGap, 6)),
      field_(field),
      gauges_(booshpG.Add<ui::Column>().Gap(2).Grow()),
      head_(gauges_.Add<ui::Row>().Gap(kTight)),
      bosspro(head_.Add<core::ProfessionBadge>("probg", "bosspro")),
      bossname(head_.Add<ui::Label>("bossname").Bold().Accent().OneLine().Grow()),
      booshpslider(gauges_.Add<ui::ProgressBar>("booshpslider", Hue::Red)),
      bosshudunbar(gauges_.Add<ui::ProgressBar>("bosshudung", Hue::Blue)),
      bossatslider(gauges_.Add<ui::ProgressBar>("bossatslider", Hue::Gold).Height(6)),
      bossskillgrid(booshpG.Add<ui::Group<BossSkillPref>>("bossskillgrid").AsRow(0)),
      bossBuffClick_(booshpG.Add<ui::Pressable>("BossBuffClick").MinWidth(kTapSize).Height(kTapSize)),
      bossbuffgrid(bossBuffClick_.Add<ui::Group<BuffIcon>>("bossbuffgrid").AsRow(6)),
      bossskilldesc(AddDescription(hud, "bossskilldesc")),
      bossskilldescname(bossskilldesc.Add<ui::Label>("bossskilldescname", ui::kStrong).Accent()),
      bossskilldescdesc(bossskilldesc.Add<ui::Label>("bossskilldescdesc", ui::kCaption)),
      bossbuffdesc(AddDescription(hud, "bossbuffdesc")),
      bufGrid(bossbuffdesc.Add<ui::Group<EnemyBufPref>>("bufGrid").Gap(0)) {
    kezhitip.Centred().Skin("skin/pill").Size(216, 22).SetOpacity(0.85f);
    booshpslider.Caption().Rename("booshp");
    bosshudunbar.Caption().Rename("bosshudun");
    bossBuffClick_.At(ui::Anchor::BottomRight, -kGap, kTapSize - kTight).OwnPanel();
    bossBuffClick_.OnPress([this](bool pressed) { ShowBuffDesc(pressed); });
    field.bossBuffsRead.Connect([this](const std::vector<core::Buff>& buffs) { UpdateBossBuff(buffs); });
}

// Has three outcomes: a boss brings up the panel, an ordinary unit at that position brings up the
// hint on which arms beat which, and an empty position hides both.
void BossPanel::InitBossSkill() {
    const Figure* boss = field_.GetZDWJMByPoscode(kBossPosition);
    booshpG.SetShown(boss && boss->zdwj.isboss);
    kezhitip.SetShown(boss && !boss->zdwj.isboss);
    CloseBossSkillDesc();
    ShowBuffDesc(false);
    // Past this line `boss` is not null, because the panel is switched on only when there is one.
    if (!booshpG.IsSwitchedOn()) return;
    bossname.SetText(boss->zdwj.name);
    ShowProfession(boss->zdwj.pro);
    bossskillgrid.Show(NamedSkills(boss->zdwj), *this);
    UpdateBossBuff(boss->zdwj.buffs);
    ShowTroops();
}

void BossPanel::ShowProfession(std::string_view profession) {
    // A profession outside these five is passed on as empty text.
    bosspro.UpdateShow(IsOneOf(profession, "剑", "枪", "骑", "弓", "策") ? profession : "");
}

void BossPanel::UpdateBossSkill() {
    const Figure* boss = field_.GetZDWJMByPoscode(kBossPosition);
    if (!boss) return;
    for (int index = 0; const core::ZhandouSkill& skill : NamedSkills(boss->zdwj)) {
        // Pairs skills with icons by index, so NamedSkills has to keep the order it had when the
        // icons were made. A skill without an icon is skipped.
        if (BossSkillPref* icon = ElementOr(bossskillgrid.Rows(), index++)) icon->UpdateShow(skill);
    }
}

void BossPanel::Tick() {
    const Figure* boss = field_.GetZDWJMByPoscode(kBossPosition);
    if (!boss || !booshpG.IsSwitchedOn()) return;
    bossatslider.SetValue(boss->ActionBar());
    const std::pair now{boss->zdwj.hpnow, boss->TroopBar()};
    // For a shared boss the test stops at the first half and leaves the troops to ShuaxinbossHp.
    // Otherwise the exchange stores the new pair and returns the old one, so the widgets are
    // redrawn only when the count or the moving bar has changed.
    if (field_.match.Has(kSharedBoss) || std::exchange(followed_, now) == now) return;
    ShowTroops();
    // Has to follow ShowTroops, which sets the bar from the final count; this puts it back to
    // where the figure's own bar is in its movement.
    booshpslider.SetValue(boss->TroopBar());
}

// Entries are split by '|' and their fields by '+'. Field 0 is the position, 2 the troops now and
// 3 the full number: "6+x+800+1000" shows 800 of 1000. Entries for other positions are skipped.
void BossPanel::ShuaxinbossHp(const core::ZhandouAction& action) {
    for (const std::string& text : SplitNonEmpty(action.bposanddmgandres, '|')) {
        const Fields entry(text, '+');
        if (entry.Int(0) != kBossPosition) continue;
        ShowTroops(entry.Int(2), entry.Int(3));
        Figure* boss = field_.GetZDWJMByPoscode(kBossPosition);
        // Stores the count for a shared boss, so that a later ShowTroops or ShowTroopBar does not
        // go back to an old one. In other battles the record is left untouched here.
        if (boss && field_.match.Has(kSharedBoss)) boss->zdwj.hpnow = entry.Int(2);
    }
}

void BossPanel::ShowTroops() {
    if (const Figure* boss = field_.GetZDWJMByPoscode(kBossPosition)) ShowTroops(boss->zdwj.hpnow, boss->zdwj.hp);
}

// Sets the bar's value from the unit's record without going through SetProgress, unlike
// ShowTroops.
void BossPanel::ShowTroopBar() {
    const Figure* boss = field_.GetZDWJMByPoscode(kBossPosition);
    if (!boss) return;
    booshpslider.SetValue(Ratio(boss->zdwj.hpnow, boss->zdwj.hp));
    ShowShield();
}

void BossPanel::ShowTroops(int hpnow, int hp) {
    booshpslider.SetProgress(hpnow, hp);
    ShowShield();
}

void BossPanel::ShowShield() {
    const Figure* boss = field_.GetZDWJMByPoscode(kBossPosition);
    const core::Buff* shield = boss ? boss->zdwj.GetBuffByType(kShield) : nullptr;
    bosshudunbar.SetShown(shield != nullptr);
    // The bar is full at 35 percent of the boss's full troops: with 20000 troops that is 7000, so
    // a shield of 3500 fills half. The product is taken in 64 bits because 35 times a count above
    // some 61 million overflows an int.
    if (shield) bosshudunbar.SetProgress(shield->str, std::int64_t{boss->zdwj.hp} * kShieldPercent / 100);
}

void BossPanel::UpdateBossBuff(const std::vector<core::Buff>& buffs) {
    // The field's signal can also come in a battle without a boss panel, and is ignored then.
    if (!booshpG.IsSwitchedOn()) return;
    bossbuffgrid.Show(Stacked(WithoutShield(buffs)));
    bossBuffClick_.SetShown(!bossbuffgrid.Rows().empty());
    // The shield was stripped from the icons above, so its bar needs its own update when the buffs
    // change.
    ShowShield();
}

void BossPanel::ShowBuffDesc(bool pressed) {
    const Figure* boss = field_.GetZDWJMByPoscode(kBossPosition);
    bossbuffdesc.SetShown(pressed && boss);
    // Fills the list at the moment of the press, from the unit's current buffs. They are not put
    // through Stacked as the icons are.
    if (pressed && boss) bufGrid.Show(WithoutShield(boss->zdwj.buffs));
}

void BossPanel::ShowBossSkillDesc(const core::ZhandouSkill& skill) {
    bossskilldescname.SetText(skill.skillname);
    bossskilldescdesc.SetText(skill.desc);
    bossskilldesc.Show();
}

void BossPanel::CloseBossSkillDesc() { bossskilldesc.Hide(); }

}  // namespace kw::battle
