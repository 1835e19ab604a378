/*
 * Builds the panel for one general and refills it when another is shown. The constant tables
 * kStats and kSkills hold pointers to members of Wujiang. The constructor makes a pair of labels
 * for each row, and the Show methods later walk the table and the labels side by side. The labels
 * are made once, and UpdateShowWujiangQingbao replaces their texts. The panel starts hidden, and
 * that method doesn't reveal it, so the caller must show it.
 */
#include "battle/lineup/attribute_panel.h"

#include <fmt/format.h>

#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using core::Wujiang;

// One row of the stat grid. The member pointers let a single loop read every stat. A graded row
// also gets a grade, either from serverGrade or worked out by the store.
struct Stat {
    std::string_view name, caption, unit;
    int Wujiang::*value, Wujiang::*bonus;
    bool graded = false;
    std::string Wujiang::*serverGrade = nullptr;
};

// Line by line, in two columns.
constexpr Stat kStats[] = {
    {"str", "攻击", "", &Wujiang::str, &Wujiang::jhstr, true, &Wujiang::pjstr},
    {"crt", "暴击", "%", &Wujiang::crt, &Wujiang::jhcrt, true},
    {"hp", "兵力", "", &Wujiang::hp, &Wujiang::jhhp, true, &Wujiang::pjhp},
    {"crtd", "暴伤", "%", &Wujiang::crtd, &Wujiang::jhcrtd},
    {"def", "防御", "", &Wujiang::def, &Wujiang::jhdef, true, &Wujiang::pjdef},
    {"hit", "命中", "%", &Wujiang::hit, &Wujiang::jhhit},
    {"spd", "速度", "", &Wujiang::spd, &Wujiang::jhspd, true, &Wujiang::pjspd},
    {"resist", "抵抗", "%", &Wujiang::resist, &Wujiang::jhresist},
};

// The text field holds the skill's name and level as "name=level", which ShowSkills splits.
struct Skill {
    std::string_view name;
    std::string Wujiang::*text;
    /// The awakening stage that unlocks it.
    int stage = 0;
};

// Stage 0 leaves skill1 and skill3 open from the start; skill2 needs stage 1 and skillsp stage 2.
constexpr Skill kSkills[] = {{"skill1", &Wujiang::skill1},
                             {"skill2", &Wujiang::skill2, 1},
                             {"skill3", &Wujiang::skill3},
                             {"skillsp", &Wujiang::skillsp, 2}};

// A bonus of zero or less is left out: a crt of 30 with a jhcrt of 5 reads "30%+5%", and with a
// jhcrt of 0 just "30%".
std::string StatText(const Stat& stat, const Wujiang& general) {
    const int bonus = general.*stat.bonus;
    return fmt::format("{}{}", general.*stat.value, stat.unit) +
           (bonus > 0 ? fmt::format("+{}{}", bonus, stat.unit) : "");
}

}  // namespace

AttributePanel::AttributePanel(const core::KWManager& state)
    : Widget("shuxing"),
      state_(state),
      figure_(Add<core::WujiangUIPref>("figure", 0.85f).StandAt({54, 152})),
      plate_(Add<ui::Plate>().Width(294).Padding(10, 6).Gap(2).At(ui::Anchor::Right, -6, 0)),
      head_(plate_.Add<ui::Row>().Gap(2)),
      name_(head_.Add<ui::Label>("generalName", ui::Font{16, true}).Grow().OneLine()),
      lv(head_.Add<ui::Label>("lv", ui::kSmall)),
      lvmax(head_.Add<ui::Label>("lvmax", ui::kSmall)),
      exp(head_.Add<ui::Label>("exp", ui::kSmall).Muted()) {
    Fill().OwnPanel().Hidden();
    // The initialiser list has already added the name and the numbers, so these captions have to
    // be moved between them. Orders 1, 3 and 5 give name, 等级, lv, /, lvmax, 经验, exp.
    head_.Add<ui::Label>("", "等级", ui::kSmall).Muted().SetOrder(1);
    head_.Add<ui::Label>("", "/", ui::kSmall).SetOrder(3);
    head_.Add<ui::Label>("", "　经验", ui::kSmall).Muted().SetOrder(5);
    AddStats();
    plate_.Add<ui::Divider>();
    AddSkills();
}

void AttributePanel::AddStats() {
    auto& grid = plate_.Add<ui::Grid>("stats", 2).Gap(10, 0);
    // stats_ must keep the order and length of kStats, because ShowStats pairs them by position.
    // Stats without a grade get a grade label too, which keeps the pairs in step.
    for (const Stat& stat : kStats) {
        auto& line = grid.Add<ui::Row>().Gap(ui::theme::kTight);
        line.Add<ui::Label>("", stat.caption, ui::kSmall).Muted();
        auto& value = line.Add<ui::Label>(std::string(stat.name), ui::kSmall).Grow().OneLine();
        auto& grade = line.Add<ui::Label>(fmt::format("{}level", stat.name), ui::kSmall).Bold();
        stats_.push_back({&value, &grade});
    }
}

void AttributePanel::AddSkills() {
    auto& grid = plate_.Add<ui::Grid>("skills", 2).Gap(10, 0);
    for (const Skill& skill : kSkills) {
        auto& line = grid.Add<ui::Row>().Gap(ui::theme::kTight);
        auto& name = line.Add<ui::Label>(fmt::format("{}name", skill.name), ui::kSmall).Accent().Grow().OneLine();
        skills_.push_back({&name, &line.Add<ui::Label>(fmt::format("{}level", skill.name), ui::kSmall)});
    }
}

void AttributePanel::UpdateShowWujiangQingbao(const Wujiang& general) {
    figure_.Init(general, "onlyidle");
    core::ShowGraded(name_, general.name, general.ur);
    lv.SetText(general.level);
    lvmax.SetText(general.LevelCap());
    exp.SetText(fmt::format("{}/{}", general.exp, state_.GetExpByLevel(general.level, general.name)));
    ShowStats(general);
    ShowSkills(general);
}

void AttributePanel::ShowStats(const Wujiang& general) {
    for (auto labels = stats_.begin(); const Stat& stat : kStats) {
        const auto [value, grade] = *labels++;
        value->SetText(StatText(stat, general));
        if (!stat.graded) continue;
        // An empty pjstr sends all graded stats to the store's own calculation, not just str. crt
        // has no server grade and is calculated in either case.
        const bool fromServer = stat.serverGrade && !general.pjstr.empty();
        core::ChangeSlevelColor(*grade, fromServer ? general.*stat.serverGrade
                                                   : state_.GetSLevel(general, stat.name, general.*stat.value,
                                                                      general.level, general.star));
    }
}

void AttributePanel::ShowSkills(const Wujiang& general) {
    // isnew decides which of the two fields holds the awakening stage.
    const int stage = general.isnew ? general.njuexinglv : general.isJuexing;
    for (auto labels = skills_.begin(); const Skill& skill : kSkills) {
        const auto [name, level] = *labels++;
        const std::string& text = general.*skill.text;
        const Fields fields(text, '=');
        // A skill without text is not marked as locked. At stage 1, skill2 shows its name and
        // level, while a skillsp with text still reads 未解锁.
        const bool locked = !text.empty() && skill.stage > 0 && stage < skill.stage;
        name->SetText(locked ? "未解锁" : fields.View(0));
        level->SetText(!locked && fields.Has(1) ? fields.View(1) : "");
    }
}

}  // namespace kw::battle
