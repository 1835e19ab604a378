/*
 * Builds the tutorials that announce a newly opened feature and lead the player to it press by
 * press. They all open with a centre banner and use the board's pointer, and their steps only tap
 * controls, with no drags. Controls are bound through finders when the table is built, while the
 * steps run later from the finished table. Some end with closing lines, which are read one tap at
 * a time.
 */
#include "campaigns/campaigns.h"
#include "campaigns/departure/departure_menu.h"
#include "city/city.h"
#include "city/hub/hub.h"
#include "generals/details/stats_tab.h"
#include "generals/generals.h"
#include "generals/recruiting/pool_views.h"
#include "generals/recruiting/zhaomu_manager.h"
#include "generals/roster/roster.h"
#include "generals/souls/one_click_tools.h"
#include "generals/souls/souls.h"
#include "maps/maps.h"
#include "maps/warchess/chapters/chapter_rows.h"
#include "maps/warchess/war_chess.h"
#include "story/tutorials/catalogue.h"
#include "ui/widgets.h"

namespace kw::story {

// The fronts must be fully built before this call: the hub, roster, recruiting, departure menu,
// war chess, souls and one-click tools are all reached here through pointers without a null check.
std::vector<Tutorial> UnlockTutorials(const TutorialFronts& fronts) {
    city::KWGameMainTectShow& hub = fronts.city.hub->buttons;
    generals::Roster& roster = *fronts.generals.roster;
    generals::ZhaomuManager& recruiting = *fronts.generals.recruiting;
    campaigns::DepartureMenu& departure = *fronts.campaigns.departure;
    // The main-line page is where these tutorials begin; the first press leads back to the hub.
    const TutorialStep back{Fixed(fronts.maps.warChess->mainLine.zhanqizhuxianInter.BackButton()),
                            "点击返回，返回主界面"};
    // Shared steps are copied into each tutorial that lists them. They name no hint place, so
    // their hints stand at HintAt::Bottom.
    const TutorialStep generalsStep{Fixed(hub.wujiangbtn), "点击武将，进入武将选择界面"};
    const TutorialStep trials{Fixed(hub.trials), "点击历练，进入历练界面"};
    // Fills in what these tutorials have in common. No completion is set, so finishing one sends
    // no command, and no panels are set, so it ends straight after its closing lines, or after its
    // last step if it has none.
    const auto banner = [](std::string_view name, std::string_view text, std::vector<TutorialStep> steps,
                           std::vector<std::string_view> closing = {}) {
        return Tutorial{.name = name,
                        .opening = Opening::Banner,
                        .intro = {text},
                        .steps = std::move(steps),
                        .closing = std::move(closing),
                        .pointer = Pointer::Board};
    };
    // List order is press order. In the first entry, back is step 1 and the level-up button step
    // 4, with the hint moving from Bottom to Middle to Top. No step is marked optional, so a
    // control that stays missing stops the tutorial.
    return {
        banner("使用储备经验引导", "储备经验功能开启",
               {back,
                generalsStep,
                {Fixed(roster.page.xiangxibtn), "点击详细，进入武将详情界面", HintAt::Middle},
                {Fixed(roster.stats.LevelUpButton()), "点击+，为选中武将提升1级", HintAt::Top}}),
        banner(
            "战棋版装备将魂引导", "装备将魂功能开启",
            {back,
             generalsStep,
             {Fixed(roster.page.jianghunbtn), "点击将魂，进入武将将魂界面", HintAt::Middle},
             {Fixed(fronts.generals.souls->oneClick->equipAll), "点击一键装备，为选中武将装备将魂", HintAt::Middle},
             {Fixed(fronts.generals.souls->oneClick->strengthenAll), "点击一键强化，强化装备上的将魂", HintAt::Top}}),
        banner("战棋版招募引导", "招募功能开启",
               {back,
                {Fixed(hub.zhaomubtn), "点击招募，进入招募界面"},
                {SealTab(recruiting), "使用将印，招募一个将领", HintAt::Middle},
                {Fixed(recruiting.newmain.draws.one), "使用将印，招募一个将领", HintAt::Middle}}),
        banner("战棋英雄传引导", "英雄传玩法开启",
               {back,
                {Fixed(hub.heroStories), "点击英雄传，进入英雄传界面"},
                {RowOf(fronts.maps.warChess->heroStories.zhanqiyxzpianrid, 0), "点击篇名，进入选中篇", HintAt::Middle}},
               {"英雄传是所唤醒三国人物的一生经历，亲身体会他们的一生能获取战胜魔神的力量。"}),
        banner("驻地玩法引导", "驻地玩法开启", {back, {Fixed(hub.garrison), "点击驻地，进入驻地界面"}},
               {"在驻地中可以与其他玩家的队伍进行战斗，赢得丰厚奖励"}),
        banner("主角天赋引导", "主角天赋系统开启", {back, {Fixed(hub.tianfubtn), "点击天赋，进入天赋界面"}},
               {"主角的天赋树提升可以让主角成长率提高，获取各种专属的技能和天赋，自由组合",
                "主角是唯一可以向名将学习，从而领悟自己专属技能的角色，快去培养属于你自己的主角吧。"}),
        banner("神兽祠开启引导", "神兽祠副本开启",
               {trials, {Fixed(departure.juexingbtn), "点击神兽祠，进入神兽祠界面"}},
               {"神兽祠是获取神兽材料激发神兽之力的地方", "神兽材料可以用于练兵和培养主角"}),
        banner("上古之地开启引导", "上古之地副本开启",
               {back, trials, {Fixed(departure.jianghunbtn), "点击上古之地，进入上古之地界面"}},
               {"上古之地是用于获取高稀有度将魂和特效的地方", "将魂和特效都可以极大提高将领实力"}),
        banner("英雄启程开启引导", "英雄启程开启",
               {back, {Fixed(hub.zhanqiyxqc), "点击英雄启程，进入英雄启程界面", HintAt::Middle}},
               {"英雄启程系统中包含了所有兵法的基础，跟着指引运用一遍一定会有所收获"}),
    };
}

}  // namespace kw::story
