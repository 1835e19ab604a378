#include "campaigns/campaigns.h"
#include "campaigns/storyline/storyline.h"
#include "city/city.h"
#include "city/hub/hub.h"
#include "generals/details/stats_tab.h"
#include "generals/generals.h"
#include "generals/list/general_list.h"
#include "generals/list/my_wujiang_pref.h"
#include "generals/recruiting/pool_views.h"
#include "generals/recruiting/zhaomu_manager.h"
#include "generals/roster/roster.h"
#include "maps/exploration/zhandou_map_manager.h"
#include "maps/maps.h"
#include "story/guide/yindao_task_manager.h"
#include "story/scenes/kw_changjing_btn_pref.h"
#include "story/scenes/kw_zhujiemian_manager.h"
#include "story/tutorials/catalogue.h"
#include "ui/widgets.h"

namespace kw::story {

/// The seal pool is the second tab of recruiting.
constexpr std::size_t kSealPool = 1;

std::vector<Tutorial> CityTutorials(const TutorialFronts& fronts) {
    city::KWGameMainTectShow& hub = fronts.city.hub->buttons;
    generals::Roster& roster = *fronts.generals.roster;
    generals::ZhaomuManager& recruiting = *fronts.generals.recruiting;
    generals::GeneralList& cards = roster.page.mywujiangsGrid;
    return {
        {.name = "将魂说明引导",
         .opening = Opening::Dialogue,
         .intro = {"[ff0000]装备将魂[-]会大幅提升将领属性，每次获得将魂时都尝试给武将装备提升实力吧。"},
         .steps = {{Fixed(hub.wujiangbtn)},
                   {[&cards]() -> ui::Pressable* { return cards.CardAt(1); }},
                   {Fixed(roster.page.jianghunbtn)}}},
        {.name = "初始十连引导",
         .opening = Opening::Dialogue,
         .intro = {"第一次十连招募必定出现超稀有将领，让我们来试试吧。"},
         .steps = {{Fixed(fronts.guideTasks.yindaotaskInter.BackButton()), "点击返回，返回主界面"},
                   {Fixed(hub.zhaomubtn), "点击招募，进入招募界面"},
                   {RowOf(recruiting.kachigrid, kSealPool), "使用将印，招募十个将领", HintAt::Middle},
                   {Fixed(recruiting.newmain.draws.ten), "使用将印，招募十个将领", HintAt::Middle}},
         .pointer = Pointer::Board},
        {.name = "关羽引导",
         .steps = {{RowOf(fronts.scenes.BtnGrid, 0)}},
         .panels = {"关羽已在城外等候。点击场景按钮，即可前往与他相见。",
                    "与人物交谈时，选择不同的回答会带来不同的结果，请慎重抉择。",
                    "完成关羽的委托后，他便会加入你的队伍，成为你的得力将领。"}},
        {.name = "招降引导",
         .steps = {{Fixed(fronts.campaigns.storyline->zhuojiangshowbtn)}},
         .panels = {"战斗胜利后，有机会俘获敌军将领。", "俘获的将领会出现在招降名单中，可在此查看。",
                    "招降需要消耗粮草，将领的稀有度越高，所需越多。", "招降成功后，将领会加入你的麾下。",
                    "未及时招降的将领会离去，记得常来看看。"}},
        {.name = "藏宝图引导",
         .steps = {{Fixed(fronts.maps.exploration->frame.bag)}},
         .panels = {"藏宝图会标出宝藏所在的位置。", "在道具中使用藏宝图，地图上就会出现宝藏。",
                    "走到宝藏所在的格子，即可获得其中的奖励。"}},
    };
}

std::vector<Tutorial> AllTutorials(const TutorialFronts& fronts) {
    std::vector<Tutorial> all;
    for (auto part : {CityTutorials(fronts), UnlockTutorials(fronts), BattleTutorials(fronts)})
        for (Tutorial& tutorial : part) all.push_back(std::move(tutorial));
    return all;
}

}  // namespace kw::story
