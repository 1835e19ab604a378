#include "battle/battle.h"
#include "battle/result/zhandou_result_manager.h"
#include "story/tutorials/catalogue.h"
#include "ui/widgets.h"

namespace kw::story {

std::vector<Tutorial> BattleTutorials(const TutorialFronts& fronts) {
    battle::ZhandouResultManager& result = *fronts.battle.result;
    return {
        {.name = "战斗失败",
         .opening = Opening::Panel,
         .intro = {"胜败乃兵家常事。将魂能大幅提升武将能力，装备将魂后再来挑战吧。"},
         .steps = {{Fixed(result.SoulsButton()), "点击强化将魂，为武将装备将魂"}}},
    };
}

}  // namespace kw::story
