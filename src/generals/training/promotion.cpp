/*
 * Raises the selected general's special skill through the server, and offers recycling once he
 * stands at the last stage. A press passes the checks in Jinsheng and goes out as a request; the
 * reply reaches OnPromoted, which changes the state, refreshes the selection and then tells the
 * listeners. The selection itself lives in the screen and is read from there.
 */
#include "generals/training/promotion.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/training/training_rules.h"
#include "ui/widgets/page.h"

namespace kw::generals {
namespace {

// The 50 fragments and the 7 stages are plain text here, so they must be kept equal to
// kFragmentsPerPromotion and kLastStage by hand.
constexpr std::string_view kRules =
    "每次晋升消耗50个同名武将碎片，天赋提升1阶，最高7阶。天赋达到3、5、7阶时效果增强。\n\n"
    "金碎片可以兑换武将碎片；满阶武将多余的碎片可以回收记忆。";

}  // namespace

// The reply handlers and the button hold `this`, so the object has to stay at its address for as
// long as they can run.
Promotion::Promotion(core::Game& game, MyWujiangsManager& screen)
    : game_(game),
      screen_(screen),
      huishoujiyi(game.screens.mywujiangs.Add<ui::MessagePopup>("huishoujiyi", "回收记忆", "CloseJiyInter")),
      jinshengdesc(game.screens.mywujiangs.Add<ui::MessagePopup>("jinshengdesc", "晋升说明", "CloseJinshengDesc")) {
    screen.huishoujiyi = &huishoujiyi;
    huishoujiyi.Footer().Add<ui::Button>("Huishoujiyi", "回收", [this] { Huishoujiyi(); }).Main();

    game.channel.OnReply("wujiangjinsheng", [this](const core::Reply& reply) { OnPromoted(reply); });
    game.channel.OnReply("huishoujiyi", [this](const core::Reply& reply) {
        game_.tips.Add(reply.pstr);
        huishoujiyi.Hide();
    });
}

void Promotion::Jinsheng() {
    if (screen_.IsRecyclingMemory() || !screen_.RefreshSelectedGeneral()) return;
    const core::Wujiang& general = *screen_.selectedWJ;
    if (IsFullyPromoted(general)) return huishoujiyi.Open("已经晋升到顶级\n是否回收所有满阶武将多余的碎片？");
    if (general.zhenying.empty()) return game_.tips.Add("此武将无法晋升");

    // Both cases in which `needed` would be 0 have returned above, so it is 50 here: 49 fragments
    // are refused, 50 go through.
    const auto [held, needed] = PromotionProgress::Of(game_.state, general);
    if (held < needed) return game_.tips.Add("碎片不足");
    screen_.SendForSelected("wujiangjinsheng");
}

void Promotion::OpenJinshengdesc() { jinshengdesc.Open(kRules); }

void Promotion::Huishoujiyi() {
    if (!HasSpareFragments(game_.state)) return game_.tips.Add("没有多余的碎片");
    game_.channel.SetAction2000("huishoujiyi");
}

void Promotion::OnPromoted(const core::Reply& reply) {
    // Read before WujiangChanges, because afterwards the old stage can no longer be compared with
    // the new one.
    const int formerStage = screen_.selectedWJ ? screen_.selectedWJ->SpecialSkillStage(1) : 0;
    game_.state.WujiangChanges(reply.pstr2);
    if (!screen_.RefreshSelectedGeneral()) return game_.tips.Add(reply.pstr);
    screen_.UpdateMywujiang();

    const int stage = screen_.selectedWJ->SpecialSkillStage(1);
    // A status other than 1 counts as a refusal only if the stage stood still: from 3 to 3 is
    // refused, from 3 to 4 is announced.
    const bool refused = reply.actionstatus != 1 && stage == formerStage;
    if (!refused) game_.tips.Add(fmt::format("{}天赋等级提升为{}！", screen_.selectedWJ->name, stage));
    game_.tips.Add(reply.pstr);
    promoted.Emit();
}

}  // namespace kw::generals
