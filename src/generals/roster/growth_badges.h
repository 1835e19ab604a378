#pragma once

#include "generals/list/list_rules.h"

namespace kw::generals {

/// The generals whose growth lights badges: those of the highest levels, more of them as the player rises.
class WatchedGenerals {
public:
    WatchedGenerals() = default;
    explicit WatchedGenerals(const core::KWManager& state);

    bool IsinBest5Wj(const core::Wujiang& wujiang) const;
    const GeneralRecords& All() const { return watched_; }

private:
    GeneralRecords watched_;
};

/// He has an empty soul slot for which a free soul exists.
bool CheckYijianEquipJianghunTanhao(const core::KWManager& state, const core::Wujiang& wujiang);
/// He wears a soul of a low level, and there is gold to strengthen it.
bool CheckYijianqianghuaTanhao(const core::KWManager& state, const core::Wujiang& wujiang);
/// Either of the two.
bool CheckJianghunTanhao(const core::KWManager& state, const core::Wujiang& wujiang);
/// His level and the materials suffice for the next awakening stage.
bool CheckJuexingTanhao(const core::KWManager& state, const core::Wujiang& wujiang);
bool HasGrowthWork(const core::KWManager& state, const core::Wujiang& wujiang);

/// Whether the city's generals button wears its badge; ask again on `signals.badgesStale`.
bool CheckWjTanhao(const core::KWManager& state);

}  // namespace kw::generals
