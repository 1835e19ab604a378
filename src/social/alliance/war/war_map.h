#pragma once

#include "base/fields.h"

namespace kw::social {

/// A line-up that defends a stronghold: "id.generals.office.defender.details.status.attacker".
struct KWLianmengzhanJudianZhenrong {
    explicit KWLianmengzhanJudianZhenrong(std::string_view text);

    bool Stands() const { return status == "normal"; }

    std::string id, name;
    /// The generals' names, separated by spaces.
    std::string zhenrong;
    std::string zhiwu, zhenronginfo, status;
    /// Who is attacking it now.
    std::string zhengzaigongda;
};

/// A stronghold of the war: "id X x X y X name X owner X seconds to deploy X line-up&line-up…".
struct KWLianmengZhanJudian {
    static constexpr int kMostLineUps = 3;

    explicit KWLianmengZhanJudian(std::string_view text);

    bool IsOurs() const { return owner == 1; }
    /// The line-ups that are not dead.
    int GetHuoNum() const;

    int id = 0, x = 0, y = 0;
    std::string name;
    int owner = 0, chongzhutime = 0;
    std::vector<KWLianmengzhanJudianZhenrong> zhenrongs;
};

/// The state of the alliance war: "seconds left=points=cities=points a minute=phase=enemy=stronghold=…".
struct KWLianmengZhanMap {
    static constexpr int kPointsToWin = 20000;

    KWLianmengZhanMap() = default;
    explicit KWLianmengZhanMap(std::string_view text);

    /// Takes the newer values into the strongholds that it holds, so that whoever shows one sees them.
    void UpdateMap(KWLianmengZhanMap newer);

    int shengyutime = 0;
    std::string elmname;
    int point = 0, pointspd = 0, jdnum = 0;
    std::string timetype;
    Records<KWLianmengZhanJudian> judians;
};

/// A line-up that may be moved between the main camp and a stronghold: "id,player,generals".
struct DeployedLineUp {
    explicit DeployedLineUp(std::string_view text);

    std::string id, player, generals;
};

}  // namespace kw::social
