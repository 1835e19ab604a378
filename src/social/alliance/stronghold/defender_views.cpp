/*
 * Draws the defenders of a city: a list row for a vanguard and a plate for the commander. Each
 * view builds its widgets once in its constructor and is then filled through UpdateShow or
 * ShowCommander, which may be called again for another member. The row serves both sides: given an
 * attack callback it offers a button and darkens a broken line-up, without one it just displays.
 * The plate leaves its two line-up labels to the caller.
 */
#include "social/alliance/stronghold/defender_views.h"

#include "base/text.h"
#include "core/widgets/portrait.h"
#include "social/alliance/scenery.h"
#include "social/alliance/stronghold/stronghold_rules.h"

namespace kw::social {
namespace {

constexpr Colour kBroken{0.25f, 0.25f, 0.25f};

std::string StarText(const core::LianmengMember& member) { return fmt::format("星级 {}", member.star); }

}  // namespace

XianfengListPref::XianfengListPref(const core::KWManager& state, Attack attack)
    : ListRow("XianfengListPref"),
      attack_(std::move(attack)),
      faces_(Add<LineUpFaces>(state, 3, 40).Width(126)),
      texts_(Add<ui::Column>().Grow().Gap(0)),
      lvandname(texts_.Add<ui::Label>("lvandname").Bold().OneLine()),
      zhenrong(texts_.Add<ui::Label>("zhenrong", ui::kSmall).Muted().OneLine()),
      star(texts_.Add<ui::Label>("star", ui::kSmall).Accent()),
      gongda(Add<ui::Button>("gongda", "", [this] { Gongda(); }).Compact()) {
    gongda.Caption().Rename("gongdal");
    gongda.SetShown(attack_ != nullptr);
}

void XianfengListPref::UpdateShow(std::shared_ptr<core::LianmengMember> member) {
    lianmengmember = member;
    lvandname.SetText(fmt::format("lv.{} {}", member->lv, member->name));
    star.SetText(StarText(*member));
    zhenrong.SetText(member->LineUp(0));
    faces_.UpdateShow(zhenrong.Text());
    // Without an attack the button stays hidden and the faces are never tinted, so nothing below
    // applies.
    if (!attack_) return;
    const bool stands = StillStands(*member);
    gongda.SetCaption(stands ? "攻打" : "击破");
    gongda.SetEnabled(stands);
    // The tint is set in both cases, so a standing member shown after a broken one gets white
    // faces again.
    faces_.SetTint(stands ? ui::theme::kWhite : kBroken);
}

void XianfengListPref::Gongda() { attack_(*lianmengmember); }

CommanderPlate::CommanderPlate(const std::string& prefix)
    : Widget(prefix),
      heading(Add<ui::Row>()),
      face(heading.Add<core::Portrait>("face", 52)),
      texts_(heading.Add<ui::Column>().Grow().Gap(0)),
      lvandname(texts_.Add<ui::Label>(prefix + "lvandname", ui::kStrong).Accent().OneLine()),
      star(texts_.Add<ui::Label>(prefix + "star", ui::kCaption).Muted()),
      lineUps_(Add<ui::Table>("lineUps", 1)),
      zhenrong1(lineUps_.AddLine(prefix + "zhenrong1", "主帅第一阵")),
      zhenrong2(lineUps_.AddLine(prefix + "zhenrong2", "主帅第二阵")) {
    Fretted().Gap(ui::theme::kTight);
}

// With the prefix "lv." and level 30 the first label reads "lv.30" and then the name. Null hides
// the portrait and empties both labels, but zhenrong1 and zhenrong2 keep their text until the
// caller changes them.
void CommanderPlate::ShowCommander(const core::LianmengMember* commander, std::string_view levelPrefix) {
    face.SetShown(commander != nullptr);
    if (commander) face.UpdateShow(commander->name);
    lvandname.SetText(commander ? fmt::format("{}{} {}", levelPrefix, commander->lv, commander->name) : "");
    star.SetText(commander ? StarText(*commander) : "");
}

}  // namespace kw::social
