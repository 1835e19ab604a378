/*
 * A draw starts in UseSeals, which sends it at once if the seals suffice, or else keeps its size
 * in `zhaohuannum` and asks whether to pay for the rest. Agreeing leads to Buyjiangyinzhaohuan,
 * which sends the draw of that size. The reply ends in ShowDraw, which updates the store and then
 * the result cards and the faction page.
 */
#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "generals/recruiting/faction_page.h"
#include "generals/recruiting/result_cards.h"
#include "generals/recruiting/wish_pages.h"
#include "generals/recruiting/zhaomu_manager.h"
#include "platform/device.h"
#include "ui/widgets/page.h"

// The recruiting screen's draws: what they cost, buying the seals that lack, and what comes back.
namespace kw::generals {
namespace {

constexpr int kGeneralsDrawn = 1, kSoulsDrawn = 2;
/// Set by the first ten-draw, after which the player may be asked to rate the game.
constexpr std::string_view kRatingKey = "kwpingjia";

}  // namespace

void ZhaomuManager::UseSeals(int draws) {
    if (buyjiangyinInter.IsShown()) return;
    // Must come before the seal checks, since this pool is paid for with tallies and has no offer
    // to buy what lacks.
    if (currenkachi == kTallyPool) return UseTallies(draws);
    const core::Userziyuan& held = *game_.state.userziyuan;
    if (held.jiangyin >= draws) return SendSealDraw(draws);
    if (held.baoshi < MissingSealsPrice(draws, held.jiangyin)) return game_.tips.Add("将印和宝石不足");
    // Set before the question opens, which works out its price from it. With 10 draws and 7 seals,
    // the 10 is kept and the price is worked out from both numbers.
    zhaohuannum = draws;
    OpenBuyJiangyinInter();
}

void ZhaomuManager::UseTallies(int draws) {
    if (game_.state.userziyuan->bingfu < draws) return game_.tips.Add("没有足够的兵符");
    game_.channel.SetAction2000(draws == 1 ? "usebingfu" : "usebingfu10");
}

// Any number but 1 goes out as the ten-draw. The pool goes along as the argument.
void ZhaomuManager::SendSealDraw(int draws) {
    game_.channel.SetAction2000(draws == 1 ? "usejiangyin" : "usejiangyin10", currenkachi);
}

void ZhaomuManager::OpenBuyJiangyinInter() {
    const int price = MissingSealsPrice(zhaohuannum, game_.state.userziyuan->jiangyin);
    // Both texts are filled, though only one of the two questions is then shown, depending on
    // whether the faction page is open.
    factionPrice_.SetText(price);
    buyQuestion_.SetText(fmt::format("您的将印不足支持这次招募，是否使用[ff0000]{}[-]宝石购买不足的将印？", price));
    (zhenyingInter.IsShown() ? buyjiangyinInter2 : buyjiangyinInter).Show();
}

void ZhaomuManager::CloseBuyjiangyinInter() {
    buyjiangyinInter.Hide();
    buyjiangyinInter2.Hide();
}

void ZhaomuManager::Buyjiangyinzhaohuan() {
    // An unconfirmed wish change stops the draw in the two wish pools while their page is shown.
    // The question stays open, so the player can settle the change and agree again.
    if (IsOneOf(currenkachi, kNewcomerWishPool, kAdvancedWishPool) && wishPool_.IsShown() &&
        wishPool_.HasUnconfirmedChange()) {
        return game_.tips.Add("招募前先点击确认变更或则取消变更");
    }
    SendSealDraw(zhaohuannum);
}

void ZhaomuManager::ShowDraw(const core::Reply& reply) {
    CloseBuyjiangyinInter();
    // Runs whatever the status, so the generals that came are added even when there are no results
    // to show.
    game_.state.WujiangAdds(reply.pstr4);
    if (IsOneOf(reply.actionstatus, kGeneralsDrawn, kSoulsDrawn) && !reply.pstr.empty()) {
        // The results enter the store before the result cards are started.
        game_.state.UpdateZhaomulist(reply.pstr, reply.actionstatus == kSoulsDrawn);
        zhaomumain.Hide();
        zhaomuInter.Zhaomuing();
        // The draw may have used up seals, so the faction page reads its counts again.
        zhenyingInter.UpdateZhenyingJangyinBaodi();
    }
    // Only the ten-draw with seals sets the key; one with tallies has a different action name.
    if (reply.testpa == "usejiangyin10" && game_.device.keys.GetInt(kRatingKey) == 0) {
        game_.device.keys.SetInt(kRatingKey, 1);
    }
}

}  // namespace kw::generals
