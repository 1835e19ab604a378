#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"

namespace kw::core {

/// One chest of the floor treasure: "number_state_content".
struct HanshiBaozang {
    explicit HanshiBaozang(std::string_view info);

    int index = 0;
    /// "close" until it is opened.
    std::string type;
    /// An item's name, 'x' and a count.
    std::string neirong;
};

/// The floor of the floor treasure that the player has reached: "floor|description|general|chests".
struct UserHanshiBaozang {
    explicit UserHanshiBaozang(std::string_view info);

    int ceng = 0;
    std::string desc, dajiang;
    Records<HanshiBaozang> baozangs;
};

}  // namespace kw::core
