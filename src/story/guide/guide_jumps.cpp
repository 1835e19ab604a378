/*
 * Turns the kind named in a link into an action that opens a screen. The constructor fills the
 * table of actions; Follow splits the link, stores its detail and runs the matching action.
 * Actions that need the detail read it from the member when they run. The hero stories have to
 * wait for a reply, so their detail is set aside until it comes.
 */
#include "story/guide/guide_jumps.h"

#include "base/fields.h"
#include "campaigns/campaigns.h"
#include "campaigns/departure/departure_menu.h"
#include "campaigns/garrison/garrison_panel.h"
#include "campaigns/relics/relic_screen.h"
#include "campaigns/relics/shanggushenshou_gonglue_manager.h"
#include "campaigns/storyline/storyline.h"
#include "city/city.h"
#include "city/shop/shop_panel.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/wujiang.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "generals/generals.h"
#include "generals/recruiting/zhaomu_manager.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/roster/roster.h"
#include "generals/talents/tianfu_tree_manager.h"
#include "maps/maps.h"
#include "maps/warchess/war_chess.h"

namespace kw::story {

// The actions keep references to these arguments, which must outlive this object. Some also keep
// its own address, so it must not be moved or copied once built.
GuideJumps::GuideJumps(core::Game& game, generals::Generals& generals, maps::Maps& maps,
                       campaigns::Campaigns& campaigns, city::City& city) {
    LeadToGenerals(game, generals);
    LeadToWarChess(game, maps);
    LeadToCampaigns(game, campaigns);
    jumps_["荣誉商店"] = jumps_["将魂商店"] = [&] { city.shop->Shop(); };
}

void GuideJumps::Follow(std::string_view interpara) {
    const Fields link(interpara, '_');
    // Must be set before the action runs. "神兽之力_12" gives the detail "12"; a link without a detail
    // clears the one left by the link before.
    detail_ = link.Has(1) ? std::optional(link.Text(1)) : std::nullopt;
    if (const auto jump = jumps_.find(link.View(0)); jump != jumps_.end()) jump->second();
}

void GuideJumps::LeadToGenerals(core::Game& game, generals::Generals& generals) {
    generals::Roster& roster = *generals.roster;
    jumps_["武将"] = [&] { game.channel.MyWujiangs(); };
    jumps_["天赋树"] = [&] { generals.talents->OnClickOpenTianfuTree(); };
    jumps_["普通卡池"] = [&] {
        generals.recruiting->Zhaomu();
        generals.recruiting->OnClickJiangyinZhaomu();
    };
    // Makes the kinds 练兵剑, 练兵枪 and 练兵骑. The profession is copied into each action because the loop
    // variable does not outlive its turn.
    for (const std::string profession : {"剑", "枪", "骑"}) {
        jumps_["练兵" + profession] = [&roster, profession] {
            roster.drillHall.OpenLianbing();
            roster.drillHall.OnClickLianbingnByPro(profession);
        };
    }
    jumps_["神兽之力"] = [this, &generals, &roster] {
        generals.screen->Open();
        // Compares the id as text with the detail. With no detail or no match nothing is selected,
        // and the steps below, which work on the selected general, are left out.
        if (!roster.page.SelectFirst(
                [this](const core::Wujiang& general) { return std::to_string(general.wujiangid) == detail_; }))
            return;
        roster.awakening.OnClickJuexing();
        roster.awakening.BeastPower().OnClickShenshouzhili();
    };
}

void GuideJumps::LeadToWarChess(core::Game& game, maps::Maps& maps) {
    maps::WarChess& warChess = *maps.warChess;
    jumps_["主线"] = [&] { warChess.mainLine.OpenZhanqiZhuxian(); };
    jumps_["英雄传"] = [this, &warChess] {
        // Set aside before the screen is opened, so that the reply handler below finds it.
        istiaozhuaning = detail_;
        warChess.heroStories.OpenZhanqiYXZ();
    };
    game.channel.OnReply("openyingxiongzhuan", [this, &warChess](const core::Reply&) {
        // Taking the target out makes it work once: a later reply that no link asked for does not
        // jump again. A target of "3-2" ends in JumpTo(3, 2).
        const auto target = std::exchange(istiaozhuaning, std::nullopt);
        if (!target) return;
        const Fields place(*target, '-');
        warChess.heroStories.JumpTo(place.Int(0), place.Int(1));
    });
}

void GuideJumps::LeadToCampaigns(core::Game& game, campaigns::Campaigns& campaigns) {
    using campaigns::Relics;
    constexpr std::pair<const char*, void (Relics::*)()> kAncients[] = {
        {"祝融", &Relics::Zhurong}, {"女娲", &Relics::Nvwa}, {"蚩尤", &Relics::Chiyou}, {"盘古", &Relics::Pangu}};
    // Wraps an action so that it runs only when Chuzheng returns true; otherwise the jump ends
    // there.
    const auto byDeparture = [&campaigns](auto goOn) {
        return [&campaigns, goOn] {
            if (campaigns.departure->Chuzheng()) goOn();
        };
    };
    Relics& relics = *campaigns.relics;
    jumps_["驻地"] = [&] { campaigns.garrison->GongdaZhudi(); };
    jumps_["探索"] = byDeparture([&] { campaigns.storyline->Zhuxian(); });
    jumps_["神兽"] = byDeparture([&] { relics.Juexing(); });
    jumps_["上古"] = byDeparture([&] { relics.Jianghun(); });
    for (const auto& [name, turnTo] : kAncients) {
        // Jianghun goes first, then the turn to the one ancient. The member pointer is copied, as
        // the action outlives the loop.
        const auto open = [&relics, turn = turnTo] {
            relics.Jianghun();
            (relics.*turn)();
        };
        // Each name makes two kinds: 祝融 gives 上古祝融, and 祝融攻略, which opens the same place and then
        // asks for the guide.
        jumps_[std::string("上古") + name] = byDeparture(open);
        jumps_[name + std::string("攻略")] = byDeparture([&game, &campaigns, open] {
            open();
            game.state.zhangjienow = 1;
            campaigns.beastGuide->GetShangguGonglue();
        });
    }
}

}  // namespace kw::story
