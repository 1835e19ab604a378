/*
 * Creates the operator's pages in the order in which the header declares them. The manager and the
 * statistics come first because the summary page takes both by reference, and the bet page takes
 * the manager.
 */
#include "operator/console.h"

#include "operator/console/bet_fight_page.h"
#include "operator/console/guanli_manager.h"
#include "operator/grants/chongzhijiemian_manager.h"
#include "operator/statistics/fenxi_manager.h"
#include "operator/statistics/summary_page.h"

namespace kw::console {

Console::Console(core::Game& game)
    : manager(std::make_unique<GuanliManager>(game)),
      statistics(std::make_unique<FenxiManager>(game)),
      summary(std::make_unique<SummaryPage>(game, *manager, *statistics)),
      betFights(std::make_unique<BetFightPage>(game, *manager)),
      grants(std::make_unique<ChongzhijiemianManager>(game)) {}

// Defined here because unique_ptr needs the complete page types to delete them.
Console::~Console() = default;

}  // namespace kw::console
