/*
 * Builds the soul panels in dependency order and joins the details view to the panels it leads to.
 * A panel receives references to those built before it, so the order of the fields in the struct
 * matters. Requests from the details view travel back as signals.
 */
#include "generals/souls/souls.h"

#include "generals/souls/effect_grant_panel.h"
#include "generals/souls/jianghun_info_manager.h"
#include "generals/souls/jianghunye_manager.h"
#include "generals/souls/one_click_tools.h"
#include "generals/souls/recast_panel.h"
#include "generals/souls/recycle_panel.h"
#include "generals/souls/refine_panel.h"
#include "generals/souls/soul_page.h"
#include "generals/souls/soul_workshop.h"
#include "generals/souls/strategy_panel.h"
#include "generals/souls/strengthen_panel.h"
#include "generals/souls/yuanpei_duanhun_manager.h"

namespace kw::generals {

Souls::Souls(core::Game& game, MyWujiangsManager& screen)
    : info(std::make_unique<JianghunInfoManager>(game)),
      page(std::make_unique<SoulPage>(game, screen, *info)),
      oneClick(std::make_unique<OneClickTools>(game, screen, *page)),
      workshop(std::make_unique<SoulWorkshop>(game, screen, *page, *info)),
      effectGrants(std::make_unique<EffectGrantPanel>(game, screen, *workshop)),
      strengthening(std::make_unique<StrengthenPanel>(game, screen, *workshop, *effectGrants)),
      recycling(std::make_unique<RecyclePanel>(game, screen, *page, *workshop, *info)),
      refining(std::make_unique<RefinePanel>(game, screen, *page)),
      recasting(std::make_unique<RecastPanel>(game, screen, *page)),
      presets(std::make_unique<JianghunyeManager>(game, screen, *page)),
      strategies(std::make_unique<StrategyPanel>(game, screen, *page)),
      effectItems(std::make_unique<YuanpeiDuanhunManager>(game)) {
    // The details view is built first and cannot be given these panels, so it raises signals that
    // are connected once all of them exist.
    info->strengthenRequested.Connect([this] { strengthening->Qianghua(); });
    info->refineRequested.Connect([this] { refining->Jinglian(); });
    info->recastRequested.Connect([this] { recasting->Chongzhu(); });
}

// Fields are destroyed in reverse order, so a panel goes before those it refers to.
Souls::~Souls() = default;

}  // namespace kw::generals
