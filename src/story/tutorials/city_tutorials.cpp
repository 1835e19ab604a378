#include "battle/battle.h"
#include "battle/result/zhandou_result_manager.h"
#include "campaigns/campaigns.h"
#include "campaigns/departure/departure_menu.h"
#include "campaigns/stages/stage_road.h"
#include "campaigns/storyline/storyline.h"
#include "city/city.h"
#include "city/hub/hub.h"
#include "core/records/map_info.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "generals/awakening/beast_power_panel.h"
#include "generals/details/stats_tab.h"
#include "generals/generals.h"
#include "generals/list/general_list.h"
#include "generals/list/my_wujiang_pref.h"
#include "generals/recruiting/pool_rules.h"
#include "generals/recruiting/pool_views.h"
#include "generals/recruiting/zhaomu_manager.h"
#include "generals/roster/roster.h"
#include "generals/souls/jianghun_equip_pref.h"
#include "generals/souls/jianghun_info_manager.h"
#include "generals/souls/soul_bag.h"
#include "generals/souls/soul_page.h"
#include "generals/souls/soul_workshop.h"
#include "generals/souls/souls.h"
#include "generals/souls/strengthen_panel.h"
#include "maps/exploration/neighbour_view.h"
#include "maps/exploration/zhandou_map_manager.h"
#include "maps/maps.h"
#include "story/guide/yindao_task_manager.h"
#include "story/scenes/kw_changjing_btn_pref.h"
#include "story/scenes/kw_zhujiemian_manager.h"
#include "story/tutorials/catalogue.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

/// A soul is strengthened this many times before it is equipped.
constexpr int kStrengthenings = 6;

/// The steps of the soul tab: the first free soul, strengthened and equipped.
struct SoulSteps {
    TutorialStep firstSoul, strengthen, once, back, equip;
};

SoulSteps SoulStepsOf(generals::Souls& souls) {
    return {.firstSoul = {[&souls]() -> ui::Pressable* {
                const auto cards = souls.page->bag.CardsAtHand();
                return cards.empty() ? nullptr : cards.front();
            }},
            .strengthen = {Fixed(souls.info->b1)},
            .once = {Fixed(souls.strengthening->half.action)},
            .back = {Fixed(souls.workshop->jianghunqianghua.BackButton())},
            .equip = {Fixed(souls.info->b2)}};
}

/// Strengthens the first free soul and equips it.
void StrengthenAndEquip(const SoulSteps& soul, std::vector<TutorialStep>& steps) {
    steps.push_back(soul.firstSoul);
    steps.push_back(soul.strengthen);
    steps.insert(steps.end(), kStrengthenings, soul.once);
    steps.push_back(soul.back);
    steps.push_back(soul.firstSoul);
    steps.push_back(soul.equip);
}

std::vector<TutorialStep> AwakeningSteps(city::KWGameMainTectShow& hub, generals::Roster& roster) {
    generals::BeastPowerPanel& beasts = roster.awakening.BeastPower();
    std::vector<TutorialStep> steps = {{Fixed(hub.wujiangbtn)}, {Fixed(roster.page.juexingbtn)}};
    for (const std::string_view branch : {"tong", "su", "gong"}) {
        steps.push_back({Fixed(beasts.BranchButton(branch))});
        steps.insert(steps.end(), 2, {Fixed(beasts.LevelUpButton())});
    }
    return steps;
}

/// The guide buttons of the overlay, each laid where a page's control stands, for steps that may find no page beneath.
struct GuideButtons {
    /// Over the back button of a page that a battle's result returns to.
    ui::RoundButton& chuzhengbackbtn;
    /// Over the storyline's capture button, where it stands on its volume's page.
    ui::RoundButton& zhaoxiangbtnpos;
};

GuideButtons AddGuideButtons(core::Game& game) {
    ui::Node& overlay = game.screens.yindao;
    // Centred in the title bar of a page, as its own buttons are.
    constexpr float kFromTop = (ui::theme::kTitleBarHeight - 6 - ui::theme::kTapSize) / 2 - 1;
    return {
        .chuzhengbackbtn =
            overlay.Add<ui::RoundButton>("chuzhengbackbtn", "icon/back").At(ui::Anchor::TopLeft, 8, kFromTop).Hidden(),
        .zhaoxiangbtnpos = overlay.Add<ui::RoundButton>("zhaoxiangbtnpos", "招降")
                               .Red()
                               .At(ui::Anchor::TopRight, -8, kFromTop)
                               .Hidden()};
}

/// The cell of the exploration map's four-neighbour view one row above the protagonist, while there is one.
ControlOf CellAboveTheArmy(core::Game& game, maps::ZhandouMapManager& map) {
    return [&game, &map]() -> ui::Pressable* {
        const std::shared_ptr<core::MapInfo> current = game.state.currentMap;
        if (!current) return nullptr;
        for (maps::MapNodePref* cell : map.neighbours.nodelist) {
            if (cell->node && cell->node->x == current->zhujue.x && cell->node->y == current->zhujue.y - 1) return cell;
        }
        return nullptr;
    };
}

}  // namespace

ControlOf SealTab(generals::ZhaomuManager& recruiting) {
    return [&recruiting]() -> ui::Pressable* {
        for (generals::KachiPref* tab : recruiting.kachigrid.Rows()) {
            if (tab->Caption() == generals::kSealTab) return tab;
        }
        return nullptr;
    };
}

std::vector<Tutorial> CityTutorials(const TutorialFronts& fronts) {
    city::KWGameMainTectShow& hub = fronts.city.hub->buttons;
    generals::Roster& roster = *fronts.generals.roster;
    generals::ZhaomuManager& recruiting = *fronts.generals.recruiting;
    generals::GeneralList& cards = roster.page.mywujiangsGrid;
    const SoulSteps soul = SoulStepsOf(*fronts.generals.souls);
    std::vector<TutorialStep> twoSouls = {{Fixed(hub.wujiangbtn)}, {Fixed(roster.page.jianghunbtn)}};
    StrengthenAndEquip(soul, twoSouls);
    StrengthenAndEquip(soul, twoSouls);
    campaigns::Campaigns& campaigns = fronts.campaigns;
    const GuideButtons guide = AddGuideButtons(fronts.game);
    core::Game& game = fronts.game;
    return {
        {.name = "装备强化将魂引导", .steps = twoSouls},
        {.name = "装备将魂引导",
         .opening = Opening::Dialogue,
         .intro = {"[ff0000]装备将魂[-]会大幅提升将领属性，每次战斗胜利后有机会获取，先尝试下[ff0000]装备将魂[-]吧"},
         // The result returns to the page that the battle was launched from; three steps back lead from the
         // deepest of them, a volume of the storyline, to the hub.
         .steps = {{Fixed(fronts.battle.result->ReturnButton())},
                   {.control = Fixed(guide.chuzhengbackbtn),
                    .then =
                        [&game] {
                            for (int step = 0; step < 3; ++step) game.navigator.Fanhui();
                        }},
                   {Fixed(hub.wujiangbtn)},
                   {Fixed(roster.page.jianghunbtn)},
                   soul.firstSoul,
                   soul.equip},
         .closing =
             {"每个[ff0000]将魂[-]都有极大潜力，需要[ff0000]强化[-]才能激发，其中强化[ff0000]一号位[-]"
              "将魂对战斗帮助最大",
              "每种类型的套装都有不同[ff0000]套装效果[-]，集齐[ff0000]二件套[-]和[ff0000]四件套[-]并装备后就会生效，"
              "尽力成套装备以应付即将遇到的强敌吧"},
         .completion = "equipjianghunyindaoover"},
        {.name = "觉醒引导", .steps = AwakeningSteps(hub, roster)},
        // Below level 30 the storyline refuses with a tip and its first volume never shows; the lesson ends there, as
        // it does after the volume.
        {.name = "出征引导",
         .steps = {{Fixed(hub.chuzhengbtn)},
                   {Fixed(campaigns.departure->zhuxianbtn)},
                   {.control = [&campaigns]() -> ui::Pressable* {
                        const auto& volumes = campaigns.storyline->pians.Markers();
                        return volumes.empty() ? nullptr : volumes.front();
                    },
                    .optional = true}},
         .completion = "chuzhengyindaoover"},
        {.name = "兵符招募引导",
         .steps = {{Fixed(hub.zhaomubtn)},
                   {Fixed(recruiting.MenuButton())},
                   {Fixed(recruiting.TallyBanner())},
                   {Fixed(recruiting.bingfuInter.draws.one)}}},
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
                   {SealTab(recruiting), "使用将印，招募十个将领", HintAt::Middle},
                   {Fixed(recruiting.newmain.draws.ten), "使用将印，招募十个将领", HintAt::Middle}},
         .pointer = Pointer::Board},
        {.name = "关羽引导",
         .steps = {{RowOf(fronts.scenes.BtnGrid, 0)}},
         .panels = {{"guanyudesc1", "关羽已在城外等候。点击场景按钮，即可前往与他相见。"},
                    {"guanyudesc2", "与人物交谈时，选择不同的回答会带来不同的结果，请慎重抉择。"},
                    {"guanyudesc3", "完成关羽的委托后，他便会加入你的队伍，成为你的得力将领。"}}},
        // It starts over the hub, where the storyline's own capture button does not stand: the guide button asks for
        // the capture list, which opens over the hub once the pages are read.
        {.name = "招降引导",
         .steps = {{.control = Fixed(guide.zhaoxiangbtnpos),
                    .then = [&campaigns] { campaigns.storyline->OnClickOpenZhuojiangShow(); }}},
         .panels = {{"zhaoxiangdes1", "战斗胜利后，有机会俘获敌军将领。"},
                    {"zhaoxiangdes2", "俘获的将领会出现在招降名单中，可在此查看。"},
                    {"zhaoxiangdes3", "招降需要消耗粮草，将领的稀有度越高，所需越多。"},
                    {"zhaoxiangdes4", "招降成功后，将领会加入你的麾下。"},
                    {"zhaoxiangdes5", "未及时招降的将领会离去，记得常来看看。"}}},
        // The step is taken whether or not a cell lies above the army.
        {.name = "地图引导一",
         .steps = {{.control = CellAboveTheArmy(fronts.game, *fronts.maps.exploration), .optional = true}},
         .completion = "mapyindao1over"},
        {.name = "藏宝图引导",
         .steps = {{Fixed(fronts.maps.exploration->frame.bag)}},
         .panels = {{"cangbaotudesc1", "藏宝图会标出宝藏所在的位置。"},
                    {"cangbaotudesc2", "在道具中使用藏宝图，地图上就会出现宝藏。"},
                    {"cangbaotudesc3", "走到宝藏所在的格子，即可获得其中的奖励。"}}},
    };
}

std::vector<Tutorial> AllTutorials(const TutorialFronts& fronts) {
    std::vector<Tutorial> all;
    for (auto part : {CityTutorials(fronts), UnlockTutorials(fronts), BattleTutorials(fronts), BoardTutorials(fronts)})
        for (Tutorial& tutorial : part) all.push_back(std::move(tutorial));
    return all;
}

}  // namespace kw::story
