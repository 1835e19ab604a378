#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace kw::core {

/// A star reward of a storyline volume: "stars needed,reward,status".
struct ZhuxianJiangli {
    explicit ZhuxianJiangli(std::string_view text);

    int needstar = 0;
    std::string neirong;
    std::string status;
};

/// The progress in one storyline volume (pian) at one difficulty:
/// "id_name_difficulty_stars_stars by chapter_rewards_treasures by chapter".
struct ZhuxianPian {
    ZhuxianPian() = default;
    explicit ZhuxianPian(std::string_view text);

    /// The first reward not yet reached, else the last; empty when the volume has none.
    std::string GetNextJiangli() const;
    /// The stars that this reward needs; every star of the volume when all are earned or there is no reward.
    std::string GetNextJiangliNeedStar() const;

    /// The volume's number, plus 100 for elite or 200 for heroic.
    int id = 0;
    std::string name;
    std::string nandu;
    int starnum = 0;
    std::vector<int> stars;
    Records<ZhuxianJiangli> jianglis;
    std::vector<int> baozangs;

private:
    const ZhuxianJiangli* NextReward() const;
};

}  // namespace kw::core
