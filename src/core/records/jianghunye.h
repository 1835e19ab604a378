#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kw::core {

/// A preset of six souls that a general puts on at once: "id,six soul ids[,name[,catalogue id]]".
struct Jianghunye {
    explicit Jianghunye(std::string_view info);

    std::string id;
    std::array<std::string, 6> jianghunids;
    /// None when the record has no such field, which differs from an empty one.
    std::optional<std::string> name;
    /// Empty for a common preset, else the catalogue id of its general. With none it is in neither list.
    std::optional<std::string> wujiangid;
};

}  // namespace kw::core
