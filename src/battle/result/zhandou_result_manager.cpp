/*
 * Shows the result page and leads the player back from it. The ShowResult signal reaches
 * UpdateShow, which fills the page from a text or, when that is empty, from the current map. The
 * way out has two stages: Fanhui usually asks the server first, and the reply, or the FanhuiAction
 * signal, runs the method of that name. It looks at which screens are still shown to tell a war
 * chess game, a battle and a map apart.
 */
#include "battle/result/zhandou_result_manager.h"

#include "base/log.h"
#include "base/lookup.h"
#include "battle/result/battle_result.h"
#include "battle/result/zhandou_result_exp_manager.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/kw_zhujiemian.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "core/widgets/zhandou_result_item.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

namespace theme = ui::theme;

constexpr float kStageHeight = 220;
constexpr int kSurrenderTask = 20, kFirstMapStep = 4;

}  // namespace

ZhandouResultManager::ZhandouResultManager(core::Game& game)
    : game_(game),
      page_(game.screens.zhandouresult.Add<ui::Column>("result").Fill().Gap(0).Skin("skin/page").Opaque()),
      stage_(page_.Add<ui::Stack>("stage").Height(kStageHeight).Clipped()),
      hero_(stage_.Add<core::WujiangUIPref>("hero").StandAt({92, 206})),
      verdict_(stage_.Add<ui::Column>().Width(222).Gap(theme::kTight).At(ui::Anchor::Right, -8, 0)),
      vicordef(verdict_.Add<ui::Label>("vicordef", ui::Font{64, true}).Outlined().Centred()),
      pingjiag(verdict_.Add<ui::Column>("pingjiag").Gap(0).Padding(6, 8).Skin("skin/plate")),
      gradeLine_(pingjiag.Add<ui::Row>().Justify(ui::Align::Centre)),
      pingjia(gradeLine_.Add<ui::Label>("pingjia", ui::Font{28, true})),
      stars(gradeLine_.Add<ui::Stars>("stars", 24)),
      pingjiajc(pingjiag.Add<ui::Label>("pingjiajc", ui::kSmall).Accent().Centred()),
      body_(page_.Add<ui::Column>("body").Grow().Padding(theme::kMargin)),
      gains_(body_.Add<ui::ScrollView>("gains")),
      wjgrid(gains_.Content().Add<ui::Group<ZhandouResultExpManager>>("wjgrid").Gap(theme::kTight)),
      spoils_(gains_.Content().Add<ui::Plate>("spoils")),
      spoilsTitle_(spoils_.Add<ui::Label>("spoilsTitle", ui::kStrong).Accent().Centred()),
      itemgrid(spoils_.Add<ui::Group<core::ZhandouResultItem>>("itemgrid", 5)),
      def(body_.Add<ui::Parchment>("def").AsRow()),
      souls_(def.Add<ui::Button>("Qianghuajianghun", "强化将魂", [this] { Qianghuajianghun(); })),
      return_(body_.Add<ui::Button>("Fanhui", "返回", [this] { Fanhui(); }).Main()) {
    // Widgets made in the initialiser list are already in place, so the order puts this divider
    // between the stage and the body.
    page_.Add<ui::Divider>().SetOrder(1);
    gradeLine_.Add<ui::Label>("", "评价").Muted().SetOrder(0);
    spoils_.Padding(theme::kTight, 10);
    itemgrid.Gap(2, theme::kGap).Justify(ui::Align::Centre);
    def.Add<ui::Label>("advice", "胜败乃兵家常事，\n强化将魂后再来挑战吧。", ui::kCaption).Grow().SetOrder(0);

    game.battle.ShowResult.Connect([this](bool victory, std::string_view text) { UpdateShow(victory, text); });
    game.battle.FanhuiAction.Connect([this] { FanhuiAction(); });
    // The reply only releases the page: its text is logged, and the player goes back whatever it
    // says.
    game.channel.OnReply("checkzhanyishijian", [this](const core::Reply& reply) {
        LogDebug("{}:s", reply.pstr);
        FanhuiAction();
    });
}

void ZhandouResultManager::UpdateShow(bool victory, std::string_view text) {
    game_.screens.zhandouresult.Show();
    stage_.SetSkin(ui::picture::Stage(victory ? "dusk" : "night"));
    vicordef.SetText(victory ? "胜利" : "失败");
    vicordef.SetGradient(victory ? theme::kGoldLight : theme::kText, victory ? theme::kGold : theme::kGrey);
    def.SetShown(!victory);
    // An empty text means that the result is a map's, and only a map has a grade to show.
    pingjiag.SetShown(text.empty());
    ShowGrade();

    // If reading fails, this empty result stays: the page still opens, with no rows and the line
    // that nothing was captured.
    BattleResult result;
    Attempt("Reading a result", [&] {
        result =
            text.empty() ? BattleResult::FromMap(game_.state, teamcode()) : BattleResult::FromText(game_.state, text);
    });
    ShowGains(result);
    // The first general of the result stands on the stage, or the protagonist when there is none.
    // With neither, the figure is hidden.
    const auto hero = ElementOr(result.generals, 0, game_.state.Protagonist());
    hero_.SetShown(hero != nullptr);
    if (hero) hero_.Init(*hero, victory ? "attack" : "onlyidle");
}

void ZhandouResultManager::ShowGrade() {
    const MapGrade& grade = MapGrade::Of(game_.state.zhandoupingjia);
    core::ChangeSlevelColor(pingjia, game_.state.zhandoupingjia);
    stars.SetStars(grade.stars, MapGrade::kMostStars);
    // Grade S announces 25%, while D has no bonus and leaves the line blank.
    pingjiajc.SetText(grade.bonus.empty() ? "" : fmt::format("经验和金币及将魂额外增加{}", grade.bonus));
}

void ZhandouResultManager::ShowGains(const BattleResult& result) {
    wjgrid.Clear();
    // The experience is not divided: with 300 and three generals, each row says 300.
    for (const auto& general : result.generals) wjgrid.Append(game_.state).UpdateShow(*general, result.exp);
    itemgrid.Show(result.rewards, game_);
    spoilsTitle_.SetText(result.rewards.empty() ? "此战没有缴获" : "战利品");
    gains_.ScrollToStart();
}

void ZhandouResultManager::Fanhui() {
    if (game_.guard.IsFriendInterActive()) return;
    // These two battle types leave at once. For the others the page stays open until the reply to
    // the request below arrives.
    if (IsOneOf(game_.state.zhandoutype, "gongdazhudi", "guoguanzhanjiang")) return FanhuiAction();
    game_.channel.SetAction2000("checkzhanyishijian");
}

void ZhandouResultManager::FanhuiAction() {
    core::Screens& screens = game_.screens;
    screens.zhandouresult.Hide();
    // The order of the tests matters. `zhanqi` is asked first, so a battle fought from it returns
    // by that branch even if `zhandou` is still shown; with neither shown, the player came from a
    // map.
    if (!screens.zhanqi.IsShown()) return screens.zhandou.IsShown() ? LeaveBattle() : LeaveMap();
    screens.zhanqi.Hide();
    screens.kwgame.Show();
    game_.battle.backFromWarChess.Emit();
}

void ZhandouResultManager::LeaveBattle() {
    game_.screens.zhandou.Hide();
    game_.screens.kwgame.Show();
    game_.battle.backFromBattle.Emit();
    const core::KWManager& state = game_.state;
    // The counts are read after the signal, so whatever its handlers changed is taken into
    // account.
    if (ResumesTutorialAfterBattle(state.GetDaojuNumByName("引导"), state.GetDaojuNumByName("引导主线"))) {
        ResumeTutorial(2);
    }
}

void ZhandouResultManager::LeaveMap() {
    const core::KWManager& state = game_.state;
    game_.screens.kwgame.Show();
    game_.battle.backFromMap.Emit();
    // A map's return goes three pages back before the tutorial goes on, a battle's two.
    if (state.GetDaojuNumByName("引导") == kFirstMapStep) ResumeTutorial(3);

    // `userzhujiemian` may be unset, so it is tested before its task is read.
    const bool atSurrenderTask = state.userzhujiemian && state.userzhujiemian->currenttask.id == kSurrenderTask;
    // A count of 0 keeps this tutorial from starting again once it has been recorded, and an open
    // `yindao` screen is not interrupted.
    if (atSurrenderTask && state.GetDaojuNumByName("招降引导") == 0 && !game_.screens.yindao.IsShown()) {
        game_.tutorial.Start("招降引导");
        // The reply that brought the player here still holds the gate.
        game_.channel.SendWhenOpen("zhaoxiangyindao");
    }
    // The stages are announced as stale only when there was no team to return to.
    if (!game_.battle.ReturnToTeam()) game_.battle.stagesStale.Emit();
}

void ZhandouResultManager::ResumeTutorial(int stepsBack) {
    // The pages are closed before YindaoSwitch, so the tutorial goes on from the page beneath
    // them.
    for (int step = 0; step < stepsBack; ++step) game_.navigator.Fanhui();
    game_.tutorial.YindaoSwitch();
}

void ZhandouResultManager::Qianghuajianghun() {
    // Fanhui may only have sent its request, so the generals can be asked for while this page is
    // still open.
    Fanhui();
    game_.channel.MyWujiangs();
    game_.tips.Add("将魂能大幅提升武将能力，建议都装备上");
}

}  // namespace kw::battle
