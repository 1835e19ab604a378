#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kw::social {

/// A stage of the formation: "x,y,points to take it,points won,type,line-up,status[,who is fighting]".
struct BaguaNode {
    explicit BaguaNode(std::string_view text);

    bool IsOpen() const { return status == "open"; }
    bool IsTaken() const { return pointnow >= pointmax; }
    bool IsLeader() const { return nodetype == "首领" || nodetype == "大首领"; }
    /// Whether a leader stands there, which is known while the stage is still closed.
    bool IsShoulingZuobiao() const;
    /// How many generals may attack it.
    int LineUpSize() const;
    /// "x,y".
    std::string Position() const;

    int x = 0, y = 0, pointmax = 0, pointnow = 0;
    std::string nodetype, zhenrong, status, zhandounames;
};

/// One attack on a stage: "level,name,difficulty,won,line-up[,report id]".
struct BaguaZhandoujilu {
    explicit BaguaZhandoujilu(std::string_view text);

    int lv = 0;
    std::string name, nandu;
    bool isvic = false;
    std::string zhenrong, id;
};

inline constexpr auto kBaguaDifficulties = std::to_array<std::string_view>({"初级", "中级", "高级", "专家", "大师"});

/// The season's rating, which falls as its time runs out.
struct BaguaRating {
    int leastMinutesLeft;
    std::string_view text, grade;

    static const BaguaRating& Of(int minutesLeft);
};

/// What a victory at one difficulty may bring.
struct BaguaPrize {
    std::string_view soul, jade;
};

using BaguaPrizeTable = std::array<BaguaPrize, kBaguaDifficulties.size()>;

/// The prizes of a type of stage, by difficulty; null for an unknown type.
const BaguaPrizeTable* BaguaPrizes(std::string_view nodetype);

}  // namespace kw::social
