#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/userziyuan.h"

namespace kw::core {
class KWManager;
struct GameValues;
struct Reply;
struct Team;
}  // namespace kw::core

namespace kw::social {

/// The status of a reply whose team is a co-op team.
inline constexpr int kCoopStatus = 11;
inline constexpr int kMostFloors = 12;

/// A kind (lei) of team dungeon: a beast's shrine, an ancient's hall, or the co-op battles.
struct DungeonKind {
    std::string_view name;
    std::string_view zhandoutype;
    int piannow;
    /// The days on which it is offered, 0 being Sunday.
    std::string_view days;
    /// Who stands for it. A hall's progress is the count of the item of this name.
    std::string_view keeper;
    /// A shrine's progress.
    int core::Userziyuan::*progress = nullptr;

    bool IsCoop() const { return zhandoutype == "xieli"; }
    /// How many floors of a shrine or a hall the player has opened.
    int OpenFloors(const core::KWManager& state) const;
};

std::vector<const DungeonKind*> KindsOfDay(int dayOfWeek);
/// The chosen dungeon as the commands name it: "jx2|3".
std::string DungeonArgument(const core::GameValues& values);

/// Makes the team in `pstr` the current one, in the layout that the status tells. False when there is none.
bool TakeTeam(core::KWManager& state, const core::Reply& reply);
bool LeadsTeam(const core::KWManager& state);

}  // namespace kw::social
