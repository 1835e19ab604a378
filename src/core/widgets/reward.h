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
    /// What an effect's blank is, as the server words it.
    std::string desc;

    /// From "name,count[,kind,detail]": a general has "武将" for his count. The detail is the soul of the kind
    /// "jianghun", and the description, if any, of a blank, whose kind is "原胚*…"; other kinds have none.
    static Reward FromRecord(std::string_view text);
    /// From "金币x500".
    static Reward FromNameAndCount(std::string_view text);
};

}  // namespace kw::core
