/*
 * Shows a running assault and keeps it in step with the server. A "gongdajudian" reply opens the
 * page, and "gongdajudianing" replies to the poll refresh it; both end in UpdateGongdaJudian,
 * which shows either the city's defenders or the boss, then the allies taking part. The poll is
 * armed again only after a reply with an unfinished assault has been shown. Between replies the
 * page redraws its clock from the time left that AllianceFights keeps. An ended assault or a
 * failed poll closes the page.
 */
#include "social/alliance/stronghold/assault_panel.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/portrait.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "social/alliance/alliance_fights.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/scenery.h"
#include "social/alliance/stronghold/defender_views.h"
#include "social/alliance/stronghold/stronghold_rules.h"
#include "ui/art/pictures.h"

namespace kw::social {

/// One of the attackers, with the attacks that he has made and his merit.
class Gongdajudianmengyoupref : public ui::Widget<Gongdajudianmengyoupref, ui::Plate> {
public:
    /// Attacks are not counted while the boss panel is on.
    explicit Gongdajudianmengyoupref(const ui::Node& bossPanel)
        : Widget("Gongdajudianmengyoupref"),
          bossPanel_(bossPanel),
          face_(Add<core::Portrait>("face", 44)),
          lvandname(Add<ui::Label>("lvandname", ui::kSmall).OneLine().Centred()),
          figures_(Add<ui::Table>("figures", 1, ui::kSmall).Gap(0)),
          cishu(figures_.AddLine("cishu", "次数")),
          gongxun(figures_.AddLine("gongxun", "功勋")) {
        Width(116).Gap(2).Padding(ui::theme::kGap);
    }

    void UpdateShow(const std::shared_ptr<core::LianmengMember>& member) {
        face_.UpdateShow(member->name);
        lvandname.SetText(fmt::format("Lv.{} {}", member->lv, member->name));
        // In this reply the member's zhougongxian carries the attacks made, out of two, and
        // zonggongxian the merit: a value of 1 reads "1/2". The panel's state is read at each
        // update, so a kept row follows a change between city and boss.
        cishu.SetText(bossPanel_.IsSwitchedOn() ? "-/-" : fmt::format("{}/2", member->zhougongxian));
        gongxun.SetText(member->zonggongxian);
    }

private:
    const ui::Node& bossPanel_;
    core::Portrait& face_;
    ui::Label& lvandname;
    ui::Table& figures_;
    ui::Label &cishu, &gongxun;
};

namespace {

constexpr float kPollSeconds = 1;

ui::Label& AddClockPart(ui::Page& page, std::string name, std::string_view unit) {
    ui::Label& number = page.Corner().Gap(1).Add<ui::Label>(std::move(name)).Bold().OneLine();
    page.Corner().Add<ui::Label>("unit", unit, ui::kSmall).Muted();
    return number;
}

// Adds the picture to `part` and returns a new column after it, where the caller puts the
// defenders.
ui::Column& AddSiegeScene(ui::Column& part) {
    ui::Stack& scene = AddScenery(part, ui::picture::Stage("dusk")).Height(140);
    AddProp(scene, "icon/fort", {300, 138}, {176, 124});
    AddExtra(scene, {"张飞", "枪"}, {48, 134}, 0.62f);
    AddExtra(scene, {"赵云", "骑"}, {140, 136}, 0.68f);
    return AddMarginColumn(part);
}

/// A defender's line-up; blank for one that the server left out.
std::string LineUpText(const std::shared_ptr<core::LianmengMember>& defender) {
    if (!defender) return "";
    // A beaten defender's line-up is replaced by the word for "broken".
    return StillStands(*defender) ? defender->zhenrong : "击破";
}

}  // namespace

// Both the city part and the boss part start hidden; the type in the first reply decides which one
// appears.
AssaultPanel::AssaultPanel(core::Game& game, LianmengManager& manager, AllianceFights& fights)
    : game_(game),
      manager_(manager),
      fights_(fights),
      lianmenggongdajudian(manager.AddPage("lianmenggongdajudian", "攻打据点", "QuitGongdajudian")),
      minute(AddClockPart(lianmenggongdajudian, "minute", "分")),
      second(AddClockPart(lianmenggongdajudian, "second", "秒")),
      gongdachengchi(lianmenggongdajudian.Top().Grow().Add<ui::Column>("gongdachengchi").Grow().Gap(0).Hidden()),
      defenders_(AddSiegeScene(gongdachengchi)),
      commander_(defenders_.Add<CommanderPlate>("djzhushuai")),
      attackCommander_(
          commander_.heading.Add<ui::Button>("GongdaJudianZhushuai", "", [this] { GongdaJudianZhushuai(); })),
      gongdajudianxianfengGrid(defenders_.Add<ui::List<XianfengListPref>>("gongdajudianxianfengGrid")),
      gongdaboss(AddScenery(lianmenggongdajudian.Top(), ui::picture::Battlefield("dusk")).Grow().Hidden()),
      boss_(gongdaboss.Add<core::WujiangUIPref>("boss", 1.9f).StandAt({202, 440})),
      bossPlate_(gongdaboss.Add<ui::Plate>().Fretted().Width(ui::theme::kPopupWidth).At(ui::Anchor::Bottom, 0, -16)),
      bossname(bossPlate_.Add<ui::Label>("bossname", ui::kHeading).Accent().OneLine().Centred()),
      bosshpbar(bossPlate_.Add<ui::ProgressBar>("bosshpbar", ui::ProgressBar::Hue::Red).Height(20)),
      gongdajudianmengyouGrid(lianmenggongdajudian.Body().Grow(0).Add<ui::List<Gongdajudianmengyoupref>>(
          "gongdajudianmengyouGrid", ui::ScrollView::Direction::Horizontal)),
      poll_(game, lianmenggongdajudian, "gongdajudianing", kPollSeconds, core::Poll::Repeat::WhenArmed) {
    // AddScenery names its stack "scenery", so the boss part gets its own name here.
    gongdaboss.Rename("gongdaboss");
    attackCommander_.Caption().Rename("gongdajudianzhushuailabel");
    bosshpbar.Caption().Rename("bosshpnow");
    bossPlate_.Add<ui::Button>("Tiaozhan", "挑战", [&game] { game.screens.OpenLineUp("tiaozhanboss"); }).Main();
    // The list was already added to the Body by the initialisers above, so the title is ordered to
    // the front to stand over it.
    AddSectionTitle(lianmenggongdajudian.Body(), "参战盟友").SetOrder(0);
    lianmenggongdajudian.BackButton().OnTap([this] { QuitGongdajudian(); });
    // Redraws each second from the local clock, so the countdown keeps moving when a reply is
    // late.
    lianmenggongdajudian.Every(1, [this] { ShowTimeLeft(); });
    HandleReplies();
}

void AssaultPanel::HandleReplies() {
    game_.channel.OnReply("gongdajudian", [this](const core::Reply& reply) {
        // A refused opening tells the player why, whereas a refused poll below just closes the
        // page.
        if (reply.actionstatus != kAllianceSuccess) return game_.tips.Add(reply.pstr);
        OpenGongdajudian(reply.pstr);
    });
    game_.channel.OnReply("gongdajudianing", [this](const core::Reply& reply) {
        if (reply.actionstatus != kAllianceSuccess) return CloseGongdajudian();
        UpdateGongdaJudian(Gongdajudian(reply.pstr));
    });
}

void AssaultPanel::OpenGongdajudian(std::string_view text) {
    const Gongdajudian gongdajd(text);
    // Entering must come before updating: if the assault is already over, the update leaves the
    // page again, and the reverse order would end with the finished assault on screen.
    manager_.Enter(lianmenggongdajudian);
    UpdateGongdaJudian(gongdajd);
}

void AssaultPanel::UpdateGongdaJudian(const Gongdajudian& gongdajd) {
    // Stored before the check for the end, so the shared state is brought up to date by a final
    // reply too.
    game_.state.cannotuser = gongdajd.cannotuser;
    if (gongdajd.isover) {
        CloseGongdajudian();
        return game_.tips.Add("攻打已结束");
    }
    // Each reply sets the clock anew from the server's remaining seconds, which corrects any
    // drift; drawing at once avoids waiting for the next tick.
    fights_.StartAssaultClock(gongdajd.shengyusecond);
    ShowTimeLeft();
    if (gongdajd.type == "chengchi") ShowCity(gongdajd);
    if (gongdajd.type == "boss") ShowBoss(gongdajd);
    // Must follow ShowCity or ShowBoss, because the rows look at whether gongdaboss is on to
    // choose between a count and "-/-".
    ShowInPlace(gongdajudianmengyouGrid, gongdajd.mengyous, gongdaboss);
    poll_.Arm();
}

void AssaultPanel::ShowCity(const Gongdajudian& gongdajd) {
    gongdachengchi.Show();
    gongdaboss.Hide();
    // The callback is handed to rows only when the list is rebuilt. It takes the vanguard as an
    // argument, so it does not depend on this reply's records.
    ShowInPlace(gongdajudianxianfengGrid, gongdajd.xianfengs, game_.state,
                [this](const core::LianmengMember& vanguard) {
                    // The target is set before the line-up screen opens, so that it is in place
                    // for whatever that screen does.
                    game_.state.targetid = vanguard.id;
                    game_.screens.OpenLineUp("gongdajudian");
                });

    // The commander has two line-ups, in this order, and either may be absent, which gives a null
    // pointer.
    const auto first = ElementOr(gongdajd.zhushuais, 0), last = ElementOr(gongdajd.zhushuais, 1);
    commander_.ShowCommander(first.get(), "Lv.");
    commander_.zhenrong1.SetText(LineUpText(first));
    commander_.zhenrong2.SetText(LineUpText(last));
    // Only the second line-up decides whether he stands. If the first is beaten and the second is
    // not, the button still offers the attack.
    commanderStands_ = last && StillStands(*last);
    attackCommander_.SetShown(last != nullptr);
    attackCommander_.SetCaption(commanderStands_ ? "攻打" : "击破");
    attackCommander_.SetStyle(commanderStands_ ? ui::Button::Style::Main : ui::Button::Style::Plain);
}

void AssaultPanel::ShowBoss(const Gongdajudian& gongdajd) {
    gongdachengchi.Hide();
    gongdaboss.Show();
    // Compared before the label is changed, so the figure is set up only for a new boss and not
    // again at each poll.
    if (bossname.Text() != gongdajd.bossname) boss_.Init(core::Wujiang::Figure(gongdajd.bossname, true), "attack");
    bossname.SetText(gongdajd.bossname);
    bosshpbar.SetProgress(gongdajd.bosshpnow, gongdajd.bosshpmax);
}

void AssaultPanel::ShowTimeLeft() {
    // Clamped so that an expired clock reads 0 and 0. With 125 seconds left the labels show 2 and
    // 5.
    const int left = std::max(fights_.AssaultSecondsLeft(), 0);
    minute.SetText(left / 60);
    second.SetText(left % 60);
}

void AssaultPanel::GongdaJudianZhushuai() {
    // The button stays tappable after he has fallen, so the tap is answered with a tip instead of
    // a line-up.
    if (!commanderStands_) return game_.tips.Add("已击破");
    game_.screens.OpenLineUp("gongdajudianzhushuai");
}

void AssaultPanel::CloseGongdajudian() {
    // Stops the poll along with leaving, so that a closed page does not go on asking.
    poll_.Stop();
    manager_.Leave(lianmenggongdajudian);
}

void AssaultPanel::QuitGongdajudian() {
    CloseGongdajudian();
    // With both parts hidden, the next opening shows neither until its reply names a type.
    gongdachengchi.Hide();
    gongdaboss.Hide();
}

}  // namespace kw::social
