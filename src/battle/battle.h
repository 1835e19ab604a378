#pragma once

#include <memory>

// The game and the fronts that come before this one.
#include "city/city.h"

namespace kw::battle {

class ChuzhanzhunbeiManager;
class ProfessionCharts;
class ZhandouManager;
class ZhandouResultManager;

/// The line-up, the playback, results and replays.
struct Battle {
    Battle(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns,
           social::Social& social, city::City& city);
    ~Battle();

    const std::unique_ptr<ProfessionCharts> charts;       // battle/lineup/profession_charts.h
    const std::unique_ptr<ChuzhanzhunbeiManager> lineUp;  // battle/lineup/chuzhanzhunbei_manager.h
    const std::unique_ptr<ZhandouResultManager> result;   // battle/result/zhandou_result_manager.h
    const std::unique_ptr<ZhandouManager> playback;       // battle/playback/zhandou_manager.h
};

}  // namespace kw::battle
