/*
 * Owns the panels that deal with generals and joins them, so that making one Roster makes them
 * all. Panels receive references to the neighbours they open, which ties the order of the members
 * to who needs whom.
 */
#pragma once

#include "generals/awakening/awakening_tab.h"
#include "generals/biography/biography_page.h"
#include "generals/codex/codex_page.h"
#include "generals/details/stats_tab.h"
#include "generals/details/wujiang_info_manager.h"
#include "generals/roster/drill_hall.h"
#include "generals/roster/roster_page.h"
#include "generals/training/promotion.h"
#include "generals/training/training_page.h"

namespace kw::generals {

/// The panels that list generals, describe them and make them grow.
struct Roster {
    Roster(core::Game& game, MyWujiangsManager& screen)
        : training(game, screen),
          promotion(game, screen),
          stats(game, screen, training, promotion),
          awakening(game, screen),
          biography(game, screen),
          page(game, screen, {stats, awakening, promotion, biography}),
          drillHall(game, screen, page, awakening),
          codex(game),
          nameCardGeneral(game) {}

    // Members are built from the top down, so a panel must stand below those it is given: page
    // below the four it opens, drillHall below page and awakening. DrillHall keeps its references,
    // so a copied or moved Roster would still point into the old one.
    TrainingPage training;
    Promotion promotion;
    StatsTab stats;
    AwakeningTab awakening;
    BiographyPage biography;
    RosterPage page;
    DrillHall drillHall;
    CodexPage codex;
    WujiangInfoManager nameCardGeneral;
};

}  // namespace kw::generals
