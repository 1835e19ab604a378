/*
 * Tests whether a feature is open: reaching either of the two thresholds is enough.
 */
#include "city/hub/unlocks.h"

#include "core/state/kw_manager.h"

namespace kw::city {

bool Unlock::IsMet(const core::KWManager& state) const {
    return state.GetDaojuNumByName("战棋主线进度") >= chapters || state.userziyuan->lv >= level;
}

}  // namespace kw::city
