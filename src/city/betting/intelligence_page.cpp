/*
 * Lists the units of one team, each on a plate with its figures and a button for each named skill.
 * Two tables of member pointers drive the plates, so a figure or skill is added there and not in
 * the layout code. The list is rebuilt for every team shown. All skill buttons open the same popup
 * on the page, which is refilled at each click.
 */
#include "city/betting/intelligence_page.h"

#include <fmt/format.h>

#include "core/records/zhandou_wujiang.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

using core::ZhandouWujiang;

struct Stat {
    const char* name;
    std::string_view caption, unit;
    // Points to a member, not to a value: it is applied to a unit when the plate is built, so one
    // table serves all units.
    int ZhandouWujiang::*value;
};

// The unit is appended to the number: a crt of 25 is shown as "25%", an hp of 1200 as plain
// "1200". The lines appear in this order.
constexpr Stat kStats[] = {
    {"hp", "兵力", "", &ZhandouWujiang::hp},    {"str", "攻击", "", &ZhandouWujiang::str},
    {"def", "防御", "", &ZhandouWujiang::def},  {"spd", "速度", "", &ZhandouWujiang::spd},
    {"crt", "暴击", "%", &ZhandouWujiang::crt}, {"crtd", "暴伤", "%", &ZhandouWujiang::crtd},
    {"hit", "命中", "%", &ZhandouWujiang::hit}, {"resist", "抵抗", "%", &ZhandouWujiang::resist}};

struct SkillSlot {
    // The first names the button, the second the caption label inside it.
    const char *button, *label;
    core::ZhandouSkill ZhandouWujiang::*skill;
};

constexpr SkillSlot kSkills[] = {{"ShowSkill1", "skill1", &ZhandouWujiang::skill1},
                                 {"ShowSkill2", "skill2", &ZhandouWujiang::skill2},
                                 {"ShowSkill3", "skill3", &ZhandouWujiang::skill3},
                                 {"ShowSkillsp", "skillsp", &ZhandouWujiang::skillsp}};

/// One general of the team.
class JingcaiInfopref : public ui::Plate {
public:
    JingcaiInfopref(const ZhandouWujiang& zdwj, IntelligencePage& page) : Plate("JingcaiInfopref") {
        Gap(2).Padding({8, 10, 2, 10});
        ui::Row& top = Add<ui::Row>();
        top.Add<core::Portrait>("portrait").UpdateShow(zdwj.name, zdwj.pro);
        ui::Column& facts = top.Add<ui::Column>().Grow().Gap(2);
        ui::Row& heading = facts.Add<ui::Row>().Justify(ui::Align::Stretch);
        heading.Add<ui::Label>("wjname", zdwj.name, ui::kStrong).Accent().OneLine();
        heading.Add<ui::Label>("jianghun", zdwj.jianghun, ui::kSmall).Muted().Excerpt();
        ui::Table& stats = facts.Add<ui::Table>("stats", 3, ui::kSmall).Gap(14, 0);
        for (const Stat& stat : kStats)
            stats.AddLine(stat.name, stat.caption).SetText(fmt::format("{}{}", zdwj.*stat.value, stat.unit));

        ui::Grid& skills = Add<ui::Grid>("skills", 4).Gap(ui::theme::kTight);
        for (const SkillSlot& slot : kSkills) {
            const core::ZhandouSkill& skill = zdwj.*slot.skill;
            // A slot without a skill name gets no button, so a unit with two named skills has two.
            if (skill.skillname.empty()) continue;
            // The skill is copied into the handler because the units belong to the caller and may
            // be gone by the time of the click. The page is held by reference, which works because
            // the plates are its own children.
            const auto show = [&page, skill] { page.ShowSkillDesc(skill); };
            skills.Add<ui::Button>(slot.button, skill.skillname, show).Compact().Caption().Rename(slot.label);
        }
    }
};

}  // namespace

// The popup's close handler names desc before it is bound. That is sound because it captures this
// and reads desc only on a click.
IntelligencePage::IntelligencePage(ui::Action onBack)
    : Page("qingbao", "", "QingbaoBack", std::move(onBack)),
      jingcaiinfolist(Body().Add<ui::ScrollView>("jingcaiinfolist").Content()),
      desc(Add<ui::Popup>("desc", "", "CloseDesc", [this] { desc.Hide(); })) {
    desc.Title().Rename("skillname");
    ui::Table& costs = desc.Body().Add<ui::Table>("costs", 2, ui::kBody).Padding(ui::theme::kWide, 0);
    // These labels can only be made once the popup exists, so they are pointers set here and not
    // references bound above.
    needcp = &costs.AddLine("needcp", "消耗");
    needcd = &costs.AddLine("needcd", "冷却");
    skilldesc =
        &desc.Body().Add<ui::Parchment>().Grow().MinHeight(90).Add<ui::ScrollView>("text").Content().Add<ui::Label>(
            "skilldesc");
}

void IntelligencePage::UpdateJingcaiInfolist(std::string_view title, const std::vector<ZhandouWujiang>& zwlist) {
    SetTitle(title);
    // Without this, a skill opened for the previous team would stay over the new list. The old
    // plates are then destroyed, or the new ones would be added after them.
    desc.Hide();
    jingcaiinfolist.DestroyChildren();
    for (const ZhandouWujiang& unit : zwlist) jingcaiinfolist.Add<JingcaiInfopref>(unit, *this);
}

void IntelligencePage::ShowSkillDesc(const core::ZhandouSkill& zs) {
    desc.Show();
    // Title, both costs and text are all overwritten, so nothing of the skill shown before
    // remains.
    desc.SetTitle(zs.skillname);
    needcp->SetText(zs.needcp);
    needcd->SetText(zs.needcd);
    skilldesc->SetText(zs.desc);
}

}  // namespace kw::city
