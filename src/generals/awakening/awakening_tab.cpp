/*
 * Runs the awakening tab for the selected general: stage and stars, the next step's price and
 * unlock, and the panels for beast power, exclusive item, specialities, crafting and drills.
 * Presses send requests, and replies merge the changed general into the state before anything is
 * redrawn. UpdateShowWujiangjuexing resets the whole tab, panels included, while
 * UpdateShowNewWujiangJuexing redraws just the awakening part. Both work on the screen's selected
 * general, which has to be refreshed first.
 */
#include "generals/awakening/awakening_tab.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/state/war_chess_skill.h"
#include "core/widgets/resource_bar.h"
#include "generals/awakening/growth_widgets.h"
#include "generals/roster/general_stage.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::Reply;
using core::Wujiang;

/// Why the server would not raise a branch of the beasts' power.
enum Refusal { kLacksMaterials = 110, kOwnReason = 111, kAtTopLevel = 112 };

struct Milestone {
    std::string_view stage, unlocks;
};
constexpr Milestone kMilestones[] = {
    {"一段", "习得第二谋略"},   {"二段", "领悟武将天赋"}, {"三段", "可以翻阅传记"},
    {"五段", "激活战棋主将技"}, {"六段", "唤醒神兽之力"}, {"七段", "激活战棋副将技"},
};

/// What the step from his stage unlocks; none at the stages that have no text of their own.
std::optional<std::string> NextUnlock(const Wujiang& general) {
    // There are three kinds of answer: a text to show, an empty string that blanks the label, and
    // nullopt, which leaves the label as it is. Stages 2, 5 and 9 take the default, and
    // ShowNextUnlock hides the column for them anyway.
    switch (general.njuexinglv) {
        case 0: return "解锁谋略2";
        case 1: return "解锁天赋";
        // The biography is announced only if the general has one that is more than white space.
        case 3: return Trim(general.jiban).empty() ? "" : "开启传记";
        case 4: return core::GetStrByZhujiangji(general.zhujiangji);
        // The same helper describes both chess skills; stage 4 passes the main general's and stage
        // 6 the deputy's.
        case 6: return core::GetStrByZhujiangji(general.fujiangji);
        case 7:
        case 8: return std::nullopt;
        default: return "";
    }
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here. Parents such as
// stage_, body_, newjx and njxq must therefore be declared before their children, and panels_
// before the five panels that receive it.
AwakeningTab::AwakeningTab(core::Game& game, MyWujiangsManager& screen)
    : game_(game),
      screen_(screen),
      stage_(screen.juexing.Add<GeneralStage>("night", "name", "njxpro")),
      njxjieduans(stage_.Plate().Add<ui::Stars>("njxjieduans", 16).Aligned(ui::Align::Centre)),
      njxxiaoguog(stage_.Plate().Add<ui::Column>("njxxiaoguog")),
      njxxiaoguolabel(njxxiaoguog.Add<ui::Label>("njxxiaoguolabel", ui::kCaption).Ink(ui::theme::kGood).Centred()),
      body_(screen.juexing.Add<ui::Column>().Grow().Gap(2).Padding(ui::theme::kMargin, ui::theme::kGap)),
      newjx(body_.Add<ui::Plate>("newjx")),
      njxq(newjx.Add<ui::Column>("njxq").Gap(ui::theme::kTight)),
      materials_(njxq.Add<MaterialPair>(
          game.state, std::array{"njxneedclnames", "njxneedclnums", "njxneedclnames", "njxneedclnums"})),
      pay_(njxq.Add<PayRow>("njxneedgold", "金币", "NewJuexing", "觉醒",
                            [this] { screen_.SendForSelected("newjuexing"); })),
      njxneedlvtip(pay_.Add<ui::Label>("njxneedlvtip", ui::kCaption)),
      njxh(newjx.Add<ui::Label>("njxh", "九段觉醒，已臻化境", ui::kHeading).Accent().Centred().Height(60)),
      panels_(body_.Add<PanelSwitch>()),
      beastPower_({game, screen, panels_}),
      exclusiveItem_({game, screen, panels_}),
      specialities_({game, screen, panels_}),
      crafting_({game, screen, panels_}),
      drills_({game, screen, panels_}) {
    for (MaterialNeed* item : {&materials_.first, &materials_.second}) item->Rename("njxneedclitems");
    pay_.button.Main();
    pay_.price.amount.SetFont(ui::kCaption);
    njxneedlvtip.SetOrder(1);
    stage_.Buttons().Add<ui::Button>("JuexingClick", "突破", [this] { screen_.SendForSelected("juexing"); });
    AddMilestones();
    ListenForReplies();
    screen.OnTab(MyWujiangsManager::Tab::Awakening, [this] { OnClickJuexing(); });
}

void AwakeningTab::AddMilestones() {
    // The milestones go into the switch's idle area, not into a panel of their own.
    auto& sheet = panels_.Idle().Add<ui::Parchment>().Padding(36, 18).Gap(18).Grow().Justify(ui::Align::Centre);
    sheet.Add<ui::Label>("title", "觉醒之路", ui::kStrong).Accent().Centred();
    auto& table = sheet.Add<ui::Table>("milestones", 1, ui::kBody).Gap(18);
    for (const Milestone& milestone : kMilestones) table.AddLine("unlocks", milestone.stage).SetText(milestone.unlocks);
}

void AwakeningTab::ListenForReplies() {
    core::KWGameManager& channel = game_.channel;
    // These two replies redraw the whole tab without looking at the status.
    channel.OnReply({"juexing", "juexingcailiaohecheng"}, [this](const Reply&) { UpdateShowWujiangjuexing(); });
    channel.OnReply("juexingshengji", [this](const Reply& reply) { OnBranchRaised(reply); });
    channel.OnReply("newjuexing", [this](const Reply& reply) {
        // Any status but 1 is ignored. On success the change is merged before the selected general
        // is refreshed, or the old stage would be drawn. The open panel is left alone.
        if (reply.actionstatus != 1) return;
        game_.state.WujiangChanges(reply.pstr);
        if (screen_.RefreshSelectedGeneral()) UpdateShowNewWujiangJuexing();
    });
}

void AwakeningTab::OnBranchRaised(const Reply& reply) {
    // The general's changes arrive in pstr4 and are merged whatever the status. pstr holds the
    // server's own wording for status 111.
    game_.state.WujiangChanges(reply.pstr4);
    switch (reply.actionstatus) {
        case kAtTopLevel: return game_.tips.Add("已经达到最高等级");
        case kOwnReason: return game_.tips.Add(reply.pstr);
        case kLacksMaterials: return game_.tips.Add("材料不足");
        default: return UpdateShowWujiangjuexing();
    }
}

void AwakeningTab::OnClickJuexing() {
    // Does nothing while the screen is covered or no general can be refreshed. The check for an
    // empty zhenying needs that refresh, and it comes before the tab is switched, so a general who
    // cannot awaken leaves the current tab in place.
    if (screen_.IsCovered() || !screen_.RefreshSelectedGeneral()) return;
    if (screen_.selectedWJ->zhenying.empty()) return game_.tips.Add("此武将无法觉醒");
    screen_.ShowTab(MyWujiangsManager::Tab::Awakening);
    UpdateShowWujiangjuexing();
}

void AwakeningTab::OpenSpecialities() {
    OnClickJuexing();
    specialities_.OnClickZhiyeJichu();
    // Hidden last, because opening the tab shows this plate again.
    newjx.Hide();
}

void AwakeningTab::UpdateShowWujiangjuexing() {
    if (!screen_.RefreshSelectedGeneral()) return;
    drills_.UpdateChip();
    newjx.Show();
    // Closes whatever panel was open before beast power is opened. In the reverse order, a general
    // of stage 6 or above would lose the panel just opened for him.
    panels_.Open(nullptr);
    if (screen_.selectedWJ->njuexinglv >= kBeastPowerStage) beastPower_.OnClickShenshouzhili();
    UpdateShowNewWujiangJuexing();
}

// The selected general is dereferenced unchecked, so callers refresh him first and stop if that
// fails.
void AwakeningTab::UpdateShowNewWujiangJuexing() {
    const Wujiang& general = *screen_.selectedWJ;
    const bool finished = general.njuexinglv >= kLastAwakeningStage;
    stage_.UpdateShow(general);
    njxjieduans.SetStars(std::min(general.njuexinglv, kLastAwakeningStage), kLastAwakeningStage);
    njxq.SetShown(!finished);
    njxh.SetShown(finished);

    // Computed at the last stage too, where the price column is hidden. front() is still valid, as
    // a step always has its first material, though that one may be nameless.
    const AwakeningStep step = StepFromStage(general.njuexinglv, general.pro);
    materials_.first.UpdateShow(step.materials.front());
    // A step with one material passes an empty Material here, so the second place does not keep
    // the previous general's item.
    materials_.second.UpdateShow(ElementOr(step.materials, 1));
    njxneedlvtip.SetText(fmt::format("需要等级Lv.{}", step.level));
    // The colour is just a warning; the button is not disabled here when the level is too low.
    njxneedlvtip.SetColour(general.level < step.level ? ui::theme::kBad : ui::theme::kMuted);
    pay_.price.amount.SetText(fmt::format("金币x{}", step.gold));
    ShowNextUnlock(general);
}

void AwakeningTab::ShowNextUnlock(const Wujiang& general) {
    // A stage without a text keeps the last one, but never another general's.
    if (std::exchange(describedId_, general.id) != general.id) njxxiaoguolabel.SetText("");
    // A general who goes from stage 6 to 7 gets nullopt here and keeps the deputy skill's text.
    // Selecting another general already at stage 7 leaves the label blank, as it was cleared
    // above.
    if (const auto unlock = NextUnlock(general)) njxxiaoguolabel.SetText(*unlock);
    njxxiaoguog.SetShown(IsOneOf(general.njuexinglv, 0, 1, 3, 4, 6, 7, 8));
}

}  // namespace kw::generals
