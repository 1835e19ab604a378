/*
 * Lets the player look up a unit of the field and read its state in a popup. The hud's button
 * toggles the look-up buttons on the figures, and a figure's lookedUp signal opens the popup
 * through EnemyInfoByZWM, which lists the units and passes the chosen one to UpdateShow. Picking a
 * row or pressing Next leads to UpdateShow as well. Nothing else refills the popup, so it doesn't
 * follow the battle. Rows hold positions and not pointers, and the unit is looked up again at each
 * pick.
 */
#include "battle/playback/panels/enemy_info_desc_manager.h"

#include "battle/playback/field/field.h"
#include "battle/playback/hud.h"
#include "battle/playback/match.h"
#include "battle/playback/panels/enemy_buf_pref.h"
#include "battle/playback/turn/turn_rules.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/widgets/portrait.h"
#include "core/widgets/skill_disc.h"
#include "ui/widgets.h"

namespace kw::battle {

using namespace ui::theme;

/// A unit in the list of its side.
class QingbaoPref : public ui::Widget<QingbaoPref, ui::Pressable> {
public:
    QingbaoPref(int position, std::string_view name, Colour ink)
        : Widget("QingbaoPref"), poscode(position), n(Add<ui::Label>("n", name, ui::kCaption).Excerpt()), ink_(ink) {
        Height(kTapSize).Padding(kTight, 0);
    }

    void SetSelected(bool selected) {
        SetSkin(selected ? "skin/plate-on" : "skin/plate");
        // Deselecting returns the name to its side's colour, which is why the row keeps ink_.
        n.SetColour(selected ? kGoldLight : ink_);
    }

    const int poscode;

private:
    ui::Label& n;
    Colour ink_;
};

/// A unit's skill, with the turns that it still has to charge.
class EnemySkillPref : public ui::Widget<EnemySkillPref, core::SkillDisc> {
public:
    EnemySkillPref() : Widget("EnemySkillPref", 50) { Rounds().Rename("skillcd"); }

    void UpdateShow(const core::ZhandouSkill& shown) {
        // A copy, so a later pick shows the description as it stood when the panel was filled.
        skill = shown;
        SkillDisc::UpdateShow(skill.skillname);
        SetCooldown(TurnsToCharge(skill));
    }

    core::ZhandouSkill skill;
};

namespace {

ui::Label& AddTroops(ui::Node& column) {
    ui::Row& row = column.Add<ui::Row>().Gap(kTight);
    row.Add<ui::Label>("", "兵力", ui::kCaption).Muted();
    return row.Add<ui::Label>("hp", ui::kCaption).OneLine().Grow();
}

ui::Group<QingbaoPref>& AddSide(ui::Popup& popup, std::string name) {
    return popup.Body().Add<ui::Group<QingbaoPref>>(std::move(name)).AsRow(kTight).Even();
}

}  // namespace

EnemyInfoDescManager::EnemyInfoDescManager(core::Game& game, Field& field, Hud& hud, ui::Node& screen)
    : enemeyinfoDesc(screen.Add<ui::Popup>("enemeyinfoDesc", "军情", "Back", [this] { Back(); }).Wide()),
      game_(game),
      field_(field),
      qingbaogrid(AddSide(enemeyinfoDesc, "qingbaogrid")),
      qingbaogrid2(AddSide(enemeyinfoDesc, "qingbaogrid2")),
      head_(enemeyinfoDesc.Body().Add<ui::Row>().Gap(kWide)),
      portrait_(head_.Add<core::Portrait>("portrait")),
      titles_(head_.Add<ui::Column>().Gap(0).Grow()),
      wujiangName(titles_.Add<ui::Label>("wujiangName", ui::kHeading).Accent().OneLine()),
      hp(AddTroops(titles_)),
      stats_(enemeyinfoDesc.Body().Add<ui::Parchment>().Add<ui::Table>("stats")),
      skillGrid(enemeyinfoDesc.Body().Add<ui::Group<EnemySkillPref>>("skillGrid").AsRow().Even()),
      desc(enemeyinfoDesc.Body().Add<ui::Plate>().MinHeight(64).Add<ui::Label>("desc", ui::kCaption)),
      bufGrid(enemeyinfoDesc.Body().Add<ui::List<EnemyBufPref>>("bufGrid").WhenEmpty("没有状态")) {
    enemeyinfoDesc.WindowHeight(690);
    bufGrid.Content().Gap(0);
    head_.Add<ui::Button>("Next", "下一个", [this] { Next(); }).Compact();
    for (ui::Group<QingbaoPref>* side : {&qingbaogrid, &qingbaogrid2}) {
        side->OnPick([this](QingbaoPref& row) {
            // The unit may be gone since the list was built; then the lookup gives null and the
            // panel stays as it is.
            if (Figure* figure = field_.GetZDWJMByPoscode(row.poscode)) UpdateShow(figure->zdwj);
        });
    }
    skillGrid.OnPick([this](EnemySkillPref& picked) {
        desc.SetText(picked.skill.desc);
        for (EnemySkillPref* row : skillGrid.Rows()) row->SetSelected(row == &picked);
    });
    hud.qbbtn.OnTap([this] { EnemyInfo(); });
    // A figure that joins later has to match the current toggle, since ShowLookUps only reached
    // those present at the time. It gets its button only if the match has kIntelligence as well.
    field.joined.Connect(
        [this](Figure& figure) { figure.qingbaolook.SetShown(isqingbaoopen && field_.match.Has(kIntelligence)); });
    field.lookedUp.Connect([this](Figure& figure) { EnemyInfoByZWM(figure); });
}

void EnemyInfoDescManager::EnemyInfo() {
    // Ignored while the popup is open, so the toggle can't change behind it.
    if (!game_.guard.IsFriendInterActive() && !enemeyinfoDesc.IsShown()) ShowLookUps(!isqingbaoopen);
}

void EnemyInfoDescManager::ShowLookUps(bool shown) {
    isqingbaoopen = shown;
    for (Figure* figure : field_.wujiangs) figure->qingbaolook.SetShown(shown);
}

void EnemyInfoDescManager::Back() { enemeyinfoDesc.Hide(); }

void EnemyInfoDescManager::EnemyInfoByZWM(Figure& figure) {
    if (game_.guard.IsFriendInterActive() || enemeyinfoDesc.IsShown()) return;
    enemeyinfoDesc.Show();
    // The rows must exist before UpdateShow, which marks the one whose position matches.
    InitAllWujiang();
    UpdateShow(figure.zdwj);
}

void EnemyInfoDescManager::InitAllWujiang() {
    qingbaogrid.Clear();
    qingbaogrid2.Clear();
    for (const Figure* figure : field_.wujiangs) {
        const int pos = figure->zdwj.poscode;
        // Positions below the boss's and the one just past kLastOrdinaryPosition go to the first
        // group, in the kGood colour. The others, the boss included, go to the second in kBad.
        const bool first = pos < kBossPosition || pos == kLastOrdinaryPosition + 1;
        (first ? qingbaogrid : qingbaogrid2).Append(pos, figure->zdwj.name, first ? kGood : kBad);
    }
}

void EnemyInfoDescManager::UpdateShow(core::ZhandouWujiang& unit) {
    enemypos = unit.poscode;
    for (const ui::Group<QingbaoPref>* side : {&qingbaogrid, &qingbaogrid2}) {
        for (QingbaoPref* row : side->Rows()) row->SetSelected(row->poscode == enemypos);
    }
    portrait_.UpdateShow(unit.GetZdWjQuanshen(), unit.pro);
    wujiangName.SetText(unit.name);
    hp.SetText(fmt::format("{}/{}/{}", unit.hpnow, unit.hpmaxnow, unit.hp));
    ShowStats(unit);
    bufGrid.Show(unit.buffs);
    skillGrid.Show(NamedSkills(unit));
    // The first skill's text stands here until a pick in skillGrid replaces it.
    desc.SetText(unit.skill1.desc);
}

void EnemyInfoDescManager::ShowStats(const core::ZhandouWujiang& unit) {
    const auto percent = [](auto value) { return fmt::format("{}%", value); };
    // Widened before the subtraction and the multiplication, as a loss above about 21 million
    // times 100 would no longer fit into 32 bits. With 15000 of 20000 left it gives 5000 * 100 /
    // 20000 = 25%.
    const std::int64_t loss = Divide64((std::int64_t{unit.hp} - unit.hpnow) * 100, unit.hp);
    // The action bar counts in units of 0.0001 percent, so an atbar of 500000 reads 50%. Fifteen
    // digits keep binary rounding noise out of the text.
    const std::array<std::string, 3> lines[] = {
        {"strl", "攻击", std::to_string(unit.GetStr())},
        {"crtl", "暴击", percent(unit.GetCrt())},
        {"defl", "防御", std::to_string(unit.GetDef())},
        {"crtdl", "暴击伤害", percent(unit.GetCrd())},
        {"spdl", "速度", std::to_string(unit.GetSpd())},
        {"hitl", "谋略命中", percent(unit.GetHit())},
        {"at", "行动条", fmt::format("{:.15g}%", unit.atbar * 0.0001)},
        {"resistl", "谋略抵抗", percent(unit.GetResist())},
        {"zhesun", "折损", percent(loss)},
        {"jhtype", "将魂", unit.jianghun},
    };
    // AddLine appends, so the previous unit's lines have to go first.
    stats_.SetLines({});
    for (const auto& [name, caption, value] : lines) stats_.AddLine(name, caption).SetText(value);
}

void EnemyInfoDescManager::Next() {
    // A position past the ordinary ones counts as the last of them, so the search goes on from
    // position 1.
    const int from = std::min(enemypos, kLastOrdinaryPosition);
    for (int step = 0; step < kLastOrdinaryPosition; ++step) {
        // From 3 the first try is 4, and from the last position it wraps to 1. The final step
        // returns to the starting position, so a lone ordinary unit is shown again; if no position
        // is taken, the panel doesn't change.
        Figure* figure = field_.GetZDWJMByPoscode((from + step) % kLastOrdinaryPosition + 1);
        if (figure) return UpdateShow(figure->zdwj);
    }
}

}  // namespace kw::battle
