#pragma once

#include <string>
#include <string_view>

#include "ui/fwd.h"

namespace kw::campaigns {

class Zhudimeizhoujianglipref;
class ZhudiPaihangPref;

/// The garrison's ranking tab: the first ten, and the player's own standing with its reward.
class GarrisonRanking {
public:
    explicit GarrisonRanking(ui::Node& parent);

    void InitZhudiPaihang(std::string_view text);

    ui::Column& zhudipaihang;

private:
    ui::List<ZhudiPaihangPref>& zhudipaihangGrid;
    ui::Plate& own_;
    ui::Row& ownLine_;
    ui::Label &zhudiphmyrankl, &zhudiphmynamel, &zhudiphmyduanweil, &zhudiphmypowerl, &paimingbonus;
};

/// The pop-up that lists what each tier needs, and earns every week.
class WeeklyRewards {
public:
    explicit WeeklyRewards(ui::Node& page);

    void OpenZhudiMeizhoujiangli();

    /// "tier_points_rank_reward|…"
    std::string zhudimeizhoujiangliinfos;

private:
    void CloseZhudiJiangli();

    ui::Popup& zhudimeizhoujianglipanel;
    ui::List<Zhudimeizhoujianglipref>& zhudimeizhougrid;
};

}  // namespace kw::campaigns
