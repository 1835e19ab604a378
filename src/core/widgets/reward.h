#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kw::core {

struct Jianghun;

/// Something that the player is given.
struct Reward {
    std::string name;
    int count = 1;
    /// Set when it is a soul.
    std::shared_ptr<Jianghun> soul;

    /// From "name,count[,kind,soul]": a general has "武将" for his count, and a soul the kind "jianghun".
    static Reward FromRecord(std::string_view text);
    /// From "金币x500".
    static Reward FromNameAndCount(std::string_view text);
};

}  // namespace kw::core
