/*
 * Wires taps and signals to the screens they open, so that the hub, the bag, the popups and the
 * events panel need no knowledge of the modules behind them. One function runs through the groups
 * and hands each source a small lambda; nothing opens while it runs. When a tap or signal comes
 * later, the lambda calls the panel, the navigator or the channel. A few entries forward to
 * another button instead, so both share one action.
 */
#include "city/entry_actions.h"

#include "campaigns/campaigns.h"
#include "campaigns/chapters/campaign_chapters.h"
#include "campaigns/departure/departure_menu.h"
#include "campaigns/forge/forge_page.h"
#include "campaigns/garrison/garrison_panel.h"
#include "city/bag/bag_panel.h"
#include "city/economy/bonus_list.h"
#include "city/economy/gathering_place.h"
#include "city/events/events_panel.h"
#include "city/events/hanshibaozang_manager.h"
#include "city/events/qiandao_manager.h"
#include "city/hub/hub.h"
#include "city/mail/mail_panel.h"
#include "city/rankings/ranking_panel.h"
#include "city/settings/tanchuang_manager.h"
#include "city/shop/shop_panel.h"
#include "city/tasks/dispatch_panel.h"
#include "city/tasks/task_panel.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "generals/generals.h"
#include "generals/recruiting/zhaomu_manager.h"
#include "generals/roll_call/roll_call.h"
#include "generals/roster/roster.h"
#include "generals/souls/souls.h"
#include "generals/souls/yuanpei_duanhun_manager.h"
#include "generals/talents/tianfu_tree_manager.h"
#include "maps/maps.h"
#include "maps/warchess/war_chess.h"
#include "social/alliance/alliance.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/arena/arena.h"
#include "social/arena/pvp_team_manager.h"
#include "social/friends/chat_panel.h"
#include "social/friends/friends.h"
#include "social/friends/friends_manager.h"
#include "social/friends/outside_links.h"
#include "social/social.h"
#include "social/teams/team_manager.h"
#include "social/teams/teams.h"

namespace kw::city {

// The lambdas hold references to these six arguments, so the objects must outlive the widgets and
// signals connected here. The hub, popups, bag, events and departure pointers are followed during
// the call and must already be set. The other panels are reached only when a lambda runs.
void ConnectEntries(City& city, core::Game& game, generals::Generals& generals, maps::Maps& maps,
                    campaigns::Campaigns& campaigns, social::Social& social) {
    KWGameMainTectShow& hub = city.hub->buttons;

    // Generals.
    hub.wujiangbtn.OnTap([&] { game.channel.MyWujiangs(); });
    hub.gallery.OnTap([&] { generals.roster->codex.GetWujiangTujian(); });
    hub.lianbingbtn.OnTap([&] { generals.roster->drillHall.OpenLianbing(); });

    hub.tianfubtn.OnTap([&] { generals.talents->OnClickOpenTianfuTree(); });
    hub.zhaomubtn.OnTap([&] { generals.recruiting->Zhaomu(); });
    hub.rollCall.OnTap([&] { generals.rollCall->Dianjiang(); });

    // War-chess.
    hub.mainLine.OnTap([&] { game.navigator.OpenZhanqiZhuxian(); });
    hub.zxtasktip.OnTap([&] { game.navigator.OpenZhanqiZhuxian(); });
    hub.heroStories.OnTap([&] { maps.warChess->heroStories.OpenZhanqiYXZ(); });

    // Campaigns.
    hub.chuzhengbtn.OnTap([&] { campaigns.departure->Chuzheng(); });
    // Goes through the departure button rather than calling the menu, so a change to that button's
    // action carries over to the trials.
    hub.trials.OnTap([&] { hub.chuzhengbtn.Tap(); });
    hub.zhanyibtn.OnTap([&] { campaigns.chapters->Zhanyi(); });
    hub.garrison.OnTap([&] { campaigns.garrison->GongdaZhudi(); });
    // The training ground forwards to the hub's arena button. That button gets its own action
    // further down, which is early enough because the lambda looks at it only when tapped.
    campaigns.departure->yanwuchangbtn.OnTap([&] { hub.arena.Tap(); });

    hub.forge.OnTap([&] { campaigns.forge->OpenDuanzao(); });

    // Other players.
    hub.friends.OnTap([&] { social.friends->screen->OpenFriend(); });
    hub.chat.OnTap([&] { social.friends->chat->OpenChat(); });
    // The popups only announce what was asked for; the report's id is passed on to the chat, which
    // looks it up.
    city.popups->reportAsked.Connect([&](std::string_view id) { social.friends->chat->ZhanbaoChaxun(id); });
    city.popups->groupAsked.Connect([&] { social.friends->links->GetJiaqunurl(); });
    hub.arena.OnTap([&] { social.arena->screen->OnClickJingji(); });
    hub.team.OnTap([&] { social.teams->screen->Team(); });

    hub.alliance.OnTap([&] { social.alliance->manager->Lianmeng(); });

    // The city.
    hub.mail.OnTap([&] { city.mail->Mail(); });
    hub.settings.OnTap([&] { city.popups->OpenShezhi(); });
    hub.bonuses.OnTap([&] { city.bonuses->OnClickJiachengyilan(); });
    hub.caijibtn.OnTap([&] { city.gathering->OpenCaijichu(); });
    hub.daojubtn.OnTap([&] { city.bag->OpenDaoju(); });
    // The bag hands over the chosen item and leaves the work to the souls module. Forging opens a
    // dialog for the item, and recycling goes to the same manager by another method.
    city.bag->forgeRequested.Connect(
        [&](const core::MapDaoju& item) { generals.souls->effectItems->OpenYuanpeiDuanhunInter(item); });
    city.bag->recycleRequested.Connect(
        [&](const core::MapDaoju& item) { generals.souls->effectItems->HuishouYuanpei(item); });
    hub.shopbtn.OnTap([&] { city.shop->Shop(); });
    hub.tasks.OnTap([&] { city.tasks->Task(); });
    hub.dispatch.OnTap([&] { city.dispatch->Weipai(); });

    // Events.
    hub.events.OnTap([&] { city.events->Huodong(); });
    // The keys must equal the hdtype of an event exactly, since the panel finds the action by that
    // text. An event whose kind has no entry here stays on the events page.
    city.events->LeadTo("kachi", [&] { generals.recruiting->Zhaomu(); });
    city.events->LeadTo("baozang", [&] { city.treasure->OnClickHanshiBaozang(); });
    city.events->LeadTo("qiandao", [&] { city.signIn->OnClickQiandao(); });
    // ListEvents gives this kind to the entry it makes itself for the hero's journey, so the two
    // spellings must stay the same.
    city.events->LeadTo("yingxiong", [&] { game.navigator.OnClickYindaoTask(); });
    hub.rankings.OnTap([&] { city.rankings->Paihang(); });
    // Unlike its neighbours, this button opens no panel directly but sends a named action through
    // the channel.
    hub.yingxiongqichengbtn.OnTap([&] { game.channel.SetAction2000("openyingxiongqicheng"); });

    // The story, whose hub takes its own button, and the console.
    hub.zhanqiyxqc.OnTap([&] { game.navigator.OnClickYindaoTask(); });
    hub.guanlibtn.OnTap([&] { game.navigator.Guanli(); });
}

}  // namespace kw::city
