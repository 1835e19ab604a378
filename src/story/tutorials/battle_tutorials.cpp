/*
 * Describes the tutorials of a battle and of its result as data: what is explained, which controls
 * are pressed in turn and what is reported at the end. Buttons and figures that come and go are
 * given as functions that look them up when asked, so the table can be built long before a battle
 * starts. The helpers at the top make those functions, and Strategy builds the two tutorials that
 * differ only in texts and target.
 */
#include "battle/battle.h"
#include "battle/playback/field/zhandou_wujiang_manager.h"
#include "battle/playback/turn/zhandou_skill_click.h"
#include "battle/playback/zhandou_manager.h"
#include "battle/result/zhandou_result_manager.h"
#include "story/tutorials/catalogue.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

/// The playback's first skill is the plain attack; the third is the general's strategy.
constexpr std::size_t kAttack = 0, kStrategy = 2;
// Position codes, as GetZDWJMByPoscode takes them.
constexpr int kEnemyLeader = 6, kOwnLeader = 1;

ControlOf SkillButton(battle::ZhandouManager& playback, std::size_t index) {
    // The playback is captured by reference and has to outlive the tutorial; the index is copied.
    return [&playback, index]() -> ui::Pressable* { return playback.turn.panel.skilclicks.at(index); };
}

/// A skill button acts on its press and release, not on a tap.
std::function<void()> PressSkill(battle::ZhandouManager& playback, std::size_t index) {
    return [&playback, index] {
        // Looks the button up again at the moment of pressing, since it may differ from the one
        // the step pointed at. Without a button nothing happens.
        if (battle::ZhandouSkillClick* skill = playback.turn.panel.skilclicks.at(index)) {
            skill->OnPress(true);
            skill->OnPress(false);
        }
    };
}

ControlOf FigureAt(battle::ZhandouManager& playback, int position) {
    return [&playback, position]() -> ui::Pressable* { return playback.field.GetZDWJMByPoscode(position); };
}

ControlOf LookUpAt(battle::ZhandouManager& playback, int position) {
    return [&playback, position]() -> ui::Pressable* {
        battle::Figure* figure = playback.field.GetZDWJMByPoscode(position);
        // The check comes before the member's address is taken, so that a missing figure gives
        // null and not a bogus pointer.
        return figure ? &figure->qingbaolook : nullptr;
    };
}

/// The acting general's panel, with his skills.
PartOf SkillPanel(battle::ZhandouManager& playback) {
    return [&playback]() -> ui::Node* { return &playback.turn.panel.wujianginfoframe; };
}

// Two steps: press the strategy skill, then tap the figure at `position`. The attacking lesson
// passes 6, the enemy leader, and the defending one passes 1, the player's own.
Tutorial Strategy(battle::ZhandouManager& playback, std::string_view name, Explanation explanation,
                  std::string_view skill, std::string_view target, int position) {
    return {.name = name,
            .opening = Opening::Panel,
            .explanation = explanation,
            .steps = {{.control = SkillButton(playback, kStrategy),
                       .hint = skill,
                       .then = PressSkill(playback, kStrategy),
                       .asides = {{"mouluediandesc1",
                                   "使用[ff0000]谋略[-]需要消耗[ff0000]谋略点[-]，谋略点不足时无法使用。"}}},
                      {FigureAt(playback, position), target, HintAt::Middle}},
            .pointer = Pointer::Board,
            .framed = SkillPanel(playback)};
}

}  // namespace

std::vector<Tutorial> BattleTutorials(const TutorialFronts& fronts) {
    // These references are bound to the managers themselves. The lambdas below must not capture
    // `fronts`, because Story passes a temporary that is gone once the table is built, while the
    // tutorials are kept.
    battle::ZhandouResultManager& result = *fronts.battle.result;
    // Fixed takes the address of a control at once, so the buttons given to it, such as qbbtn,
    // must exist already. The close button of the intelligence view is asked for only when its
    // step comes.
    battle::ZhandouManager& playback = *fronts.battle.playback;
    return {
        {.name = "战斗失败",
         .opening = Opening::Panel,
         .explanation = {"zhandoushibai", "胜败乃兵家常事。将魂能大幅提升武将能力，装备将魂后再来挑战吧。"},
         .steps = {{Fixed(result.SoulsButton()), "点击强化将魂，为武将装备将魂"}}},
        {.name = "战斗引导一",
         .steps = {{.control = SkillButton(playback, kAttack),
                    .then = PressSkill(playback, kAttack),
                    .asides = {{"selectmoulue",
                                "每回合轮到己方将领行动时，可在下方选择[ff0000]普通攻击[-]或[ff0000]谋略[-]。"
                                "先选择普通攻击吧。"}}},
                   {.control = FigureAt(playback, kEnemyLeader),
                    .asides = {{"selectmubiao", "再选择攻击的目标。击败敌军[ff0000]主将[-]，战斗就能更快取胜。",
                                HintAt::Top}}}},
         .framed = SkillPanel(playback)},
        Strategy(playback, "进攻谋略引导",
                 {"jingongmouluejiemian", "[ff0000]进攻谋略[-]能对敌军造成大量伤害，兵力越多的敌人越值得攻击。"},
                 "选中[ff0000]咆哮[-]", "选中要攻击的目标", kEnemyLeader),
        Strategy(playback, "防守谋略引导",
                 {"fangshoumouluejiemian", "[ff0000]防守谋略[-]能为己方将领提升属性，危急时可扭转战局。"},
                 "选中[ff0000]大鼓舞[-]", "选中要使用的目标", kOwnLeader),
        // The lines follow a tap on the explanation of the order bar.
        {.name = "战斗引导二",
         .opening = Opening::Panel,
         .explanation = {"xingdongtiao1", "上方的[ff0000]行动条[-]排出了双方将领的出手顺序，排在前面的将领先行动。"},
         .closing = {"[ff0000]兵力[-]下降后，[ff0000]造成伤害[-]也会[ff0000]降低[-]",
                     "敌军很多时使用[ff0000]群攻谋略[-]来压制敌人兵力是很好的战术"},
         .completion = "zhandouyindao2over"},
        {.name = "战斗引导三",
         .opening = Opening::Dialogue,
         .intro = {"知己知彼，百战不殆。面对陌生的敌人可以先查看[ff0000]敌军情报[-]，再制定战术"},
         .steps = {{Fixed(playback.hud.qbbtn), "点击情报"},
                   {LookUpAt(playback, kEnemyLeader), "查看敌军主将的情报", HintAt::Middle},
                   {[&playback]() -> ui::Pressable* { return playback.intelligence.enemeyinfoDesc.CloseButton(); },
                    "了解敌情后返回战斗", HintAt::Top}},
         .completion = "zhandouyindao3over",
         .pointer = Pointer::Board},
    };
}

}  // namespace kw::story
