#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

/// One attack step of a battle skill: "timing/description/effect?effect…".
struct ZhandouAttack {
    ZhandouAttack() = default;
    explicit ZhandouAttack(std::string_view text);

    std::string ToStr() const;

    std::string shiji;
    std::string attackinfo;
    std::vector<std::string> xiaoguos;
};

}  // namespace kw::core
