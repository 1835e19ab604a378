/*
 * Builds the title bar and the desk, and puts the facts of the tapped army and cell on them. The
 * constructors create the whole widget tree and keep references to its parts, so the later methods
 * change texts and pictures and show or hide what is already there. Two pairs on the desk take
 * turns: the prompt with the army's figures, and the aim with the wait button. The terrain panel
 * is shown and hidden apart from the army.
 */
#include "maps/warchess/board/board_hud.h"

#include "base/lookup.h"
#include "core/widgets/grades.h"
#include "core/widgets/portrait.h"
#include "maps/warchess/board/captioned.h"
#include "maps/warchess/rules/zhanqi_army.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

constexpr float kDetailHeight = 80;

// The result is the number's label inside the badge, so a caller changes the count without
// touching the badge. It reads "0" until then.
ui::Label& AddCounter(ui::RoundButton& button) {
    ui::Stack& badge =
        button.Disc().Add<ui::Stack>().Skin("skin/badge").Height(17).MinWidth(17).Padding(4, 0).OwnPanel();
    return badge.At(ui::Anchor::BottomRight, 3, 2).Add<ui::Label>("huisunum", "0", ui::kSmall);
}

// The result initialises a member declared as an array of three, so kMenInLine has to stay 3
// unless that declaration changes with it.
std::array<ui::Label*, kMenInLine> AddNames(ui::Column& column) {
    ui::Row& row = column.Add<ui::Row>().Gap(6);
    std::array<ui::Label*, kMenInLine> labels;
    for (ui::Label*& label : labels) label = &row.Add<ui::Label>("carmyzhenrongs", ui::Font{15, true}).Excerpt();
    return labels;
}

ui::Column& AddDesk(ui::Node& parent) {
    parent.Add<ui::Divider>();
    return parent.Add<ui::Column>("desk").Padding({8, kMargin, 12, kMargin}).Background(kLacquer);
}

// The text is empty when the army has no team at that index, which wipes the reserve of the army
// shown before.
std::string Reserve(const ZhanqiArmy& army, int index) {
    const ZhanqiTeam* team = ElementAt(army.teams, index);
    return team ? team->LineUpText() : "";
}

}  // namespace

// wayOut hangs on the bar itself and not in uibtns, so it can be shown while uibtns is hidden. It
// has the same place and sign as the settings button, so the two are not meant to be seen
// together.
BoardTitleBar::BoardTitleBar(ui::Node& parent)
    : bar(parent.Add<ui::Stack>("titleBar").Height(kTitleBarHeight).Background(Colour::Hex(0x461D18))),
      side(bar.Add<ui::Label>("side", ui::Font{20, true}).Outlined().At(ui::Anchor::Top, 0, 4)),
      turnl(bar.Add<ui::Label>("turnl", ui::kCaption).Outlined().At(ui::Anchor::Bottom, 0, -5)),
      wayOut(bar.Add<ui::RoundButton>("wayOut", "设").At(ui::Anchor::Left, 8).Hidden()),
      uibtns(bar.Add<ui::Stack>("uibtns").Fill()),
      settings(uibtns.Add<ui::RoundButton>("OnClickZhanqiShezhi", "设").At(ui::Anchor::Left, 8)),
      rewind(uibtns.Add<ui::RoundButton>("OpenHuisu", "溯").At(ui::Anchor::Right, -10)),
      huisunum(AddCounter(rewind)) {
    parent.Add<ui::Divider>();
}

// C++ initialises members in the order of their declaration in the class, whatever the order here.
// A parent such as details_ or vicinter must therefore stay declared before the widgets that are
// added to it.
BoardDesk::BoardDesk(ui::Node& parent)
    : desk_(AddDesk(parent)),
      details_(desk_.Add<ui::Row>("details").Height(kDetailHeight)),
      prompt_(details_.Add<ui::Label>("prompt", "点击军队或地块查看详情").Muted().Centred().Grow()),
      choosearmyInter(details_.Add<ui::Row>("choosearmyInter").Grow().Gap(10).Hidden()),
      armyicon(choosearmyInter.Add<core::Portrait>("armyicon", 76)),
      figures_(choosearmyInter.Add<ui::Column>().Grow().Gap(0).Clipped()),
      carmyzhenrongs(AddNames(figures_)),
      strength_(figures_.Add<ui::Row>()),
      armyshiqi(AddCaptioned(strength_, "士气", "armyshiqi")),
      armyzhanli(AddCaptioned(strength_, "战力", "armyzhanli")),
      armyubei1(figures_.Add<ui::Label>("armyubei1", ui::kSmall).Muted().Excerpt()),
      armyubei2(figures_.Add<ui::Label>("armyubei2", ui::kSmall).Muted().Excerpt()),
      dixinginter(details_.Add<ui::Parchment>("dixinginter").Size(92, kDetailHeight).Padding(4, 7).Gap(0).Hidden()),
      dixing(dixinginter.Items(ui::Align::Centre).Add<ui::Label>("dixing", ui::kStrong).OneLine()),
      dixingxishu(AddCaptioned(dixinginter, "防御", "dixingxishu").Accent()),
      dixinghuifu(AddCaption(dixinginter, "回复").Add<ui::Sprite>("dixinghuifu").Size(14)),
      orders_(desk_.Add<ui::Row>("orders").Height(48).Even()),
      vicinter(orders_.Add<ui::Column>("vicinter").Skin("skin/well").Height(46).Padding(8, 4).Gap(1)),
      victiaojian(AddCaptioned(vicinter, "胜利", "victiaojian", ui::kSmall).Accent().Grow().Excerpt()),
      loss_(AddCaptioned(vicinter, "失败", "loss", ui::kSmall).Grow().Excerpt()),
      daijibtn(orders_.Add<ui::Button>("daijibtn", "待机").Hidden()),
      turnOver(orders_.Add<ui::Button>("TurnOver", "结束回合").Main()),
      zhanqismalltip(desk_.Add<ui::Stack>("zhanqismalltip").Skin("skin/bubble").OnParchment().OwnPanel().Hidden()),
      zhanqismalltipl(zhanqismalltip.Add<ui::Label>("zhanqismalltipl", "确定移动位置后点击待机", ui::kCaption)) {
    armyicon.probg.Rename("armyprobg");
    armyicon.probg.pro.Rename("armyprol");
    zhanqismalltip.Padding({5, 10, 11, 10}).At(ui::Anchor::BottomLeft, 18, -54);
}

// Goes through the labels and not the men: with two men in the team, the third label gets an empty
// name and grade instead of keeping a name from the last army. The figures come from the first
// team, the portrait from the leader, and the two lower lines from teams 1 and 2.
void BoardDesk::UpdateShowTheArmy(const ZhanqiArmy& army) {
    const ZhanqiTeam& team = army.FirstTeam();
    for (int index = 0; ui::Label * label : carmyzhenrongs) {
        const ZhanqiMan* man = ElementAt(team.mans, index++);
        core::ShowGraded(*label, man ? man->name : "", man ? core::ProfessionGrade(man->pro) : "");
    }
    armyicon.UpdateShow(army.Leader().GetIcon(), army.Leader().pro);
    armyshiqi.SetText(team.MoraleText());
    armyzhanli.SetText(team.zhanli);
    armyubei1.SetText(Reserve(army, 1));
    armyubei2.SetText(Reserve(army, 2));
    choosearmyInter.Show();
    prompt_.Hide();
}

void BoardDesk::HideArmy() {
    choosearmyInter.Hide();
    prompt_.Show();
}

// A value of 15 is written as "+15%". The picture and its tint both follow iscanzhiliao, so they
// change together.
void BoardDesk::UpdateDxing(const ZhanqiNode& node) {
    dixing.SetText(node.nodetypename);
    dixingxishu.SetText(fmt::format("+{}%", node.GetDxingxishu()));
    dixinghuifu.SetPicture(node.iscanzhiliao() ? "button_circle_3" : "icon_common_27");
    dixinghuifu.SetTint(node.iscanzhiliao() ? kJade : kParchmentAccent);
    dixinginter.Show();
}

// Brings the prompt back as well, since HideArmy shows it.
void BoardDesk::HideDetails() {
    HideArmy();
    dixinginter.Hide();
}

void BoardDesk::ShowAim(std::string_view win, std::string_view loss) {
    victiaojian.SetText(win);
    loss_.SetText(loss);
}

// The hint passes an empty text, so the bubble repeats whatever it said last, at first the words
// from the constructor. Without the hint, a bubble that is already open stays open.
void BoardDesk::ShowDaijiBtn(bool withHint) {
    daijibtn.Show();
    vicinter.Hide();
    if (withHint) OpenZhanqiSmallTip("");
}

// Closes the bubble too, even one that was opened directly through OpenZhanqiSmallTip.
void BoardDesk::HidenDaijibtn() {
    daijibtn.Hide();
    vicinter.Show();
    CloseZhanqiSmallTip();
}

void BoardDesk::OpenZhanqiSmallTip(std::string_view text) {
    if (!text.empty()) zhanqismalltipl.SetText(text);
    zhanqismalltip.Show();
}

void BoardDesk::CloseZhanqiSmallTip() { zhanqismalltip.Hide(); }

}  // namespace kw::maps
