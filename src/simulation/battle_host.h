#pragma once

#include <string>
#include <vector>

#include "core/records/zhandou_action.h"

namespace kw::core {
struct MapInfo;
}

namespace kw::simulation {

/// All that a simulated battle needs of the game around it: the playback screen and the exploration map.
class BattleHost {
public:
    virtual ~BattleHost() = default;

    /// The playback screen's kind of battle.
    virtual std::string Zhandoutype() const = 0;
    /// Hands over the engine's own list of records, to be played and emptied. With `isCanExcute` a manual unit is due.
    /// The first call comes while the engine is being constructed, so answer it afterwards.
    virtual void Play(std::vector<core::ZhandouAction>& zdactionList, bool isCanExcute) = 0;

    /// The map that a victory is written back to, or null.
    virtual core::MapInfo* CurrentMap() = 0;
    /// The beaten host's dialogue; the map has one to play (`isfightover`) when it is not empty.
    virtual void SetZhandouoverpa(const std::string& dialogue) = 0;
    /// A red line for the map's log.
    virtual void ShowMapAlarm(const std::string& line) = 0;
};

}  // namespace kw::simulation
