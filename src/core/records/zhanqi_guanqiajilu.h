#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// A named counter (jilu) of war-chess progress.
struct ZhanqiGuanqiajilu {
    ZhanqiGuanqiajilu(std::string_view counterName, int value) : name(counterName), num(value) {}

    std::string name;
    int num = 0;
    std::string desc;
};

}  // namespace kw::core
