/*
 * Hangs badges on the hub's buttons and decides when they show. A full check handles mail and
 * tasks directly and reaches the shop, events, generals and talents by emitting badgesStale, which
 * the constructor connects to their checks. Packs and events already looked at are kept as
 * comma-separated lists in the device's keys and copied into the game state before the rules run.
 */
#include "city/hub/hub_badges.h"

#include "base/text.h"
#include "city/hub/badge_rules.h"
#include "city/hub/kw_game_main_tect_show.h"
#include "core/records/user_friends.h"
#include "core/shell/game.h"
#include "core/shell/signals.h"
#include "core/state/kw_manager.h"
#include "core/state/story_tables.h"
#include "generals/roster/growth_badges.h"
#include "generals/talents/talent_rules.h"
#include "platform/device.h"

namespace kw::city {
namespace {

constexpr std::string_view kSeenPacksKey = "libaotanhao", kSeenEventsKey = "huodongtanhao";

// Round buttons carry the badge on their disc. The shop's button is a plaque, so the constructor
// adds that badge to it directly.
ui::Badge& AddBadge(ui::RoundButton& button, std::string name) { return button.Disc().Add<ui::Badge>(std::move(name)); }

}  // namespace

HubBadges::HubBadges(KWGameMainTectShow& buttons, core::Game& game)
    : yindaotasktanhao(AddBadge(buttons.zhanqiyxqc, "yindaotasktanhao")),
      game_(game),
      wujiangtanhao(AddBadge(buttons.wujiangbtn, "wujiangtanhao")),
      tianfutreetanhao(AddBadge(buttons.tianfubtn, "tianfutreetanhao")),
      mailnewTip(AddBadge(buttons.mail, "mailnewTip")),
      friendnewTip(AddBadge(buttons.friends, "friendnewTip")),
      tasknewTip(AddBadge(buttons.tasks, "tasknewTip")),
      yingxiongqichengnewTip(AddBadge(buttons.yingxiongqichengbtn, "yingxiongqichengnewTip")),
      shoplibaotanhao(buttons.shopbtn.Add<ui::Badge>("shoplibaotanhao")),
      huodongtanhao(AddBadge(buttons.events, "huodongtanhao")) {
    game.signals.friendsBadgeStale.Connect([this] { CheckFriendNewTip(); });
    game.signals.badgesStale.Connect([this] {
        CheckShopLibaoTanhao();
        CheckHuodongTanhao();
        const core::StoryMarks story(game_.state);
        // One reason is enough, and CheckWjTanhao runs only when neither story mark is set.
        wujiangtanhao.SetShown(story.souls || story.awakening || generals::CheckWjTanhao(game_.state));
        CheckTianfutreeTanhao();
    });
}

// The friends' badge is not part of this: it waits for friendsBadgeStale or a direct call.
void HubBadges::CheckNewTip() {
    CheckMailNewTip();
    CheckTaskNewtip();
    CheckTanhao();
}

// Going through the signal gives this call and an emission from elsewhere the same effect.
void HubBadges::CheckTanhao() { game_.signals.badgesStale.Emit(); }

void HubBadges::CheckFriendNewTip() {
    friendnewTip.SetShown(game_.state.userfriends->HasNoReadMessage(game_.state.id));
}

void HubBadges::CheckMailNewTip() { mailnewTip.SetShown(!game_.state.mails.empty()); }

void HubBadges::CheckTaskNewtip() {
    const core::KWManager& state = game_.state;
    // Both are worked out even if the first is true, because the signal below reports them
    // separately while the badge merges them.
    const bool task = HasClaimableTask(state), achievement = HasClaimableAchievement(state);
    // The count of exactly 1 is the same condition under which ShowEntryButtons shows the button
    // that carries this badge.
    yingxiongqichengnewTip.SetShown(HasClaimableJourneyReward(state) && state.GetDaojuNumByName("英雄启程") == 1);
    tasknewTip.SetShown(task || achievement);
    tasksAndAchievementsChecked.Emit(task, achievement);
}

void HubBadges::CheckShopLibaoTanhao() {
    // The rule is given nothing but the state, so the stored list has to be copied there before it
    // is asked.
    game_.state.shoptanhaos = Split(game_.device.keys.GetString(kSeenPacksKey), ',');
    const bool found = HasNewPack(game_.state);
    shoplibaotanhao.SetShown(found);
    packsChecked.Emit(found);
}

void HubBadges::CheckHuodongTanhao() {
    game_.state.huodongtanhaos = Split(game_.device.keys.GetString(kSeenEventsKey), ',');
    huodongtanhao.SetShown(HasNewEvent(game_.state));
}

void HubBadges::CheckTianfutreeTanhao() {
    const core::KWManager& state = game_.state;
    tianfutreetanhao.SetShown(std::ranges::any_of(state.tianfutreenodes, [&](const auto& node) {
        return IsWatchedTalent(*node, state) && generals::IsCanLvup(*node, state);
    }));
}

void HubBadges::AddShopLibaoTanhao(std::string_view id2) {
    MarkSeen(kSeenPacksKey, id2);
    CheckShopLibaoTanhao();
}

// Only the stored list changes here; the badge and the copy in the state follow at the next shop
// check.
void HubBadges::ClearShopLibaoTanhao() { game_.device.keys.SetString(kSeenPacksKey, ""); }

void HubBadges::AddHuodongLibaoTanhao(std::string_view id2) {
    MarkSeen(kSeenEventsKey, id2);
    CheckHuodongTanhao();
}

// Appends without looking for duplicates. After a clear, adding 12 and then 7 stores ",12" and
// then ",12,7", so the list starts with a comma. Callers run their check afterwards, as it reads
// the key again.
void HubBadges::MarkSeen(std::string_view key, std::string_view entry) {
    game_.device.keys.SetString(key, fmt::format("{},{}", game_.device.keys.GetString(key), entry));
}

}  // namespace kw::city
