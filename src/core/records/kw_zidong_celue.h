#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kw::core {

/// A strategy for automatic battle (zidong celue).
struct KWZidongCelue {
    explicit KWZidongCelue(std::string_view info);

    std::string type;
    /// Whom to assist first, and the order of activation.
    std::array<int, 3> youxianfuzhus{};
    std::array<std::string, 3> jihuoshunxu;
};

}  // namespace kw::core
