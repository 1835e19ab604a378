/*
 * Builds the story part of the game and ties it to the rest. Each manager receives references to
 * the screens it works on, and some receive managers built just before them. Once all exist, the
 * constructor connects the tutorial port, through which other code can start, advance or close a
 * tutorial without knowing YindaoManager.
 */
#include "story/story.h"

#include "battle/battle.h"
#include "city/city.h"
#include "city/hub/hub.h"
#include "core/shell/game.h"
#include "core/shell/tutorial_port.h"
#include "generals/generals.h"
#include "generals/roster/roster.h"
#include "maps/maps.h"
#include "maps/warchess/war_chess.h"
#include "story/departure/yingxiongqicheng_manager.h"
#include "story/guide/guide_jumps.h"
#include "story/guide/task_notices.h"
#include "story/guide/yindao_task_manager.h"
#include "story/narration/kaichang_beijing_manager.h"
#include "story/narration/narration.h"
#include "story/scenes/kw_dia_and_choose_manager.h"
#include "story/scenes/kw_zhujiemian_manager.h"
#include "story/tutorials/catalogue.h"
#include "story/tutorials/yindao_manager.h"

namespace kw::story {

// The other fronts must be fully built by now, as their hub, roster, war chess and line-up are
// dereferenced here. Within the list, dialogue needs scenes, guideTasks needs jumps, and tutorials
// needs both scenes and guideTasks.
Story::Story(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns,
             social::Social&, city::City& city, battle::Battle& battle)
    : scenes(std::make_unique<KWZhujiemianManager>(game, *city.hub, *city.gathering)),
      dialogue(std::make_unique<KWDiaAndChooseManager>(game, *scenes)),
      narration(std::make_unique<Narration>(game, city.hub->buttons, generals.roster->page.juexingbtn)),
      opening(std::make_unique<KaichangBeijingManager>(game, maps.warChess->mainLine, *battle.lineUp)),
      jumps(std::make_unique<GuideJumps>(game, generals, maps, campaigns, city)),
      guideTasks(std::make_unique<YindaoTaskManager>(game, *jumps)),
      notices(std::make_unique<TaskNotices>(game, city.hub->badges.yindaotasktanhao)),
      departure(std::make_unique<YingxiongqichengManager>(game)),
      tutorials(std::make_unique<YindaoManager>(
          game, maps.warChess->board.desk,
          AllTutorials({game, generals, maps, campaigns, city, battle, *scenes, *guideTasks}))) {
    // Connected last, so that no handler can run before `tutorials` exists.
    core::TutorialPort& port = game.tutorial;
    port.OpenYindao.Connect([this] { tutorials->OpenYindao(); });
    port.CloseYindao.Connect([this] { tutorials->CloseYindao(); });
    port.InitAyindao.Connect([this](std::string_view name) { tutorials->InitAyindao(name); });
    port.TuoZhaiOverAction.Connect([this] { tutorials->TuoZhaiOverAction(); });
}

// Defined here because the unique_ptrs can delete their managers only where those types are
// complete.
Story::~Story() = default;

}  // namespace kw::story
