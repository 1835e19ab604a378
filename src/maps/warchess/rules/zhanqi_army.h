#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maps/warchess/rules/zhanqi_node.h"

namespace kw::maps {

class ZhanqiArmyManager;
class ZhanqiMap;

/// How many men stand in the line of a team.
inline constexpr int kMenInLine = 3;

/// How the first profession fares against the second: 30 when it beats it, -30 when it is beaten, else 0.
int Getkzxs(std::string_view pro, std::string_view against);

/// One unit of a team: "name=icon=profession=id=power=full strength=present ceiling=present strength".
struct ZhanqiMan {
    explicit ZhanqiMan(std::string_view info);
    std::string ToStr() const;

    const std::string& GetIconOrName() const { return icon.empty() ? name : icon; }
    /// The name of its portrait.
    std::string GetIcon() const;

    std::string name, icon, pro, id;
    int zhanli = 0, hp = 0, hpmaxnow = 0, hpnow = 0;
};

/// One team of an army, with at least one man: "id_move_range_morale_power_man,man,man_effect".
struct ZhanqiTeam {
    explicit ZhanqiTeam(std::string_view info);
    std::string ToStr() const;

    /// The share of a full line's strength that it can still recover.
    float Strength() const;
    /// That share as "83%".
    std::string MoraleText() const;
    /// The names of the men in its line, joined by blanks.
    std::string LineUpText() const;

    std::string id;
    int move = 0, range = 0, shiqi = 0, zhanli = 0;
    std::vector<ZhanqiMan> mans;
    std::string texiao;
};

/// Where a computer army that leaves its decision to the client stands with it: it must still ask where to go, or
/// the client has answered and it goes there.
enum class AiStatus { findroad, goroad };

/// An army, with at least one team: "id|x|y|side|may act|profession|stance|special|team.team".
struct ZhanqiArmy {
    static constexpr int kPlayerSide = 1, kFirstAllySide = 2, kFirstEnemySide = 10;

    /// It knows its cell of the map, but does not stand there until the map adds it.
    ZhanqiArmy(std::string_view info, ZhanqiMap& map);
    std::string ToStr() const;

    bool IsOwn() const { return teamcode == kPlayerSide; }
    bool IsEnemy() const { return teamcode >= kFirstEnemySide; }
    bool IsTeamMate(const ZhanqiArmy& other) const { return IsEnemy() == other.IsEnemy(); }
    bool AwaitsOrders() const { return IsOwn() && iscanaction; }

    const ZhanqiTeam& FirstTeam() const { return teams.front(); }
    const ZhanqiMan& Leader() const { return FirstTeam().mans.front(); }
    int GetMove() const { return FirstTeam().move; }
    int GetRange() const { return FirstTeam().range; }
    int GetKezhixishu(const ZhanqiArmy& other) const { return Getkzxs(pro, other.pro); }

    void ChangeNode(ZhanqiNode& cell);
    /// Takes over all that a newer copy of this army says, but for its cell.
    void UpdateStatus(const ZhanqiArmy& newer);

    int idcode = 0;
    GridPos pos;
    int teamcode = 0;
    bool iscanaction = false;
    std::string pro, aitype;
    bool issp = false;
    std::vector<ZhanqiTeam> teams;

    /// Never null.
    ZhanqiNode* node = nullptr;
    /// Null on a board that is not on the screen.
    ZhanqiArmyManager* manager = nullptr;

    /// Kept by the local rules only.
    AiStatus aistatus = AiStatus::findroad;
    /// Where the client's answer sends it; null until the first answer.
    ZhanqiNode* targetnode = nullptr;
};

}  // namespace kw::maps
