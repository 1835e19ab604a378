#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "core/records/buff.h"
#include "core/records/zhandou_skill.h"

namespace kw::core {

/// The two text tables that map enemies are built from. Each gives the line for a name, or "".
struct EnemyTables {
    std::function<std::string(std::string_view key)> enemyinfo;
    std::function<std::string(std::string_view name)> skillinfo;
};

/// One general on a battlefield: "head|skill 1|skill 2|skill 3|special skill|buff|…", the head's fields joined by '+'.
struct ZhandouWujiang {
    static constexpr int kFullBar = 1'000'000;
    /// Against the computer, team codes from here on are the enemy's.
    static constexpr int kFirstEnemyTeam = 10;
    /// What `qinglongnum` and `hunshennum` start from.
    static constexpr int kAnswersPerTurn = 2;

    ZhandouWujiang() = default;
    explicit ZhandouWujiang(std::string_view info);
    /// A map enemy from "name,key,level", its stats scaled to that level. The caller gives it a team and a place.
    ZhandouWujiang(std::string_view description, const EnemyTables& tables);

    /// The unit string; it leaves out `isboss` and `icon`.
    std::string ZdwjToString() const;
    std::string BuffsToString() const;
    /// The same text, added to the end of another.
    void AppendBuffsTo(std::string& text) const;
    /// Takes new stats from "position+str+def+hp+…+…+spd+crt+crtd+hit+resist".
    void UpdateShuxing(std::string_view stats);

    bool IsEnemySide() const { return teamcode >= kFirstEnemyTeam; }
    /// Whether the two fight on one side in a battle of that kind.
    bool IsTeamMate(const ZhandouWujiang& other, std::string_view zhandoutype) const;

    int GetSpd() const { return std::max(spd, 0); }
    int GetStr() const { return std::max(str, 0); }
    int GetDef() const { return std::max(def, 0); }
    int GetCrt() const { return crt; }
    int GetCrd() const { return crtd; }
    int GetHit() const { return hit; }
    int GetResist() const { return resist; }

    /// Adds troops up to the current maximum and gives how many it added.
    int AdHp(int amount);
    /// The first buff of that type, or null. Valid until the buffs change.
    const Buff* GetBuffByType(std::string_view type) const;

    /// Whether a figure of that name exists; an empty text asks for the unit's own name.
    bool IsSp(std::string_view figure) const;
    std::string GetIcon() const;
    std::string GetQuanshen() const;
    /// The figure that the battle shows. An empty `icon` becomes the name.
    std::string GetZdWjQuanshen();

    std::string id;
    int teamcode = 0;
    int poscode = 0;
    int atbar = 0;
    std::string status;  ///< "normal" or "dead".
    std::vector<Buff> buffs;
    std::string name;
    int isJuexing = 0;
    int str = 0;
    int def = 0;
    int hp = 0;  ///< The maximum at the start; bars are relative to it.
    int hpmaxnow = 0;
    int hpnow = 0;
    int spd = 0;
    int crt = 0;
    int crtd = 0;
    int hit = 0;
    int resist = 0;
    std::string jianghun;
    ZhandouSkill skill1;
    ZhandouSkill skill2;
    ZhandouSkill skill3;
    ZhandouSkill skillsp;
    std::string pro;
    std::string zhenying;
    std::string jianghuntexiao;
    std::string zhuanjingtexiao;
    int cp = 0;
    bool isJiuzhu = false;
    int qinglongnum = kAnswersPerTurn;
    int hunshennum = kAnswersPerTurn;
    bool iszhenlong = false;
    bool isboss = false;
    std::string icon;

private:
    void ReadHead(const Fields& head);
};

/// The unit strings joined by '_'.
std::string UnitsToString(const Records<ZhandouWujiang>& units);

}  // namespace kw::core
