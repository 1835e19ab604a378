#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// A held item (daoju). The counts of some fixed names serve as progress flags.
struct MapDaoju {
    MapDaoju() = default;
    explicit MapDaoju(std::string_view info);
    /// A bare name and count.
    MapDaoju(std::string_view itemName, int count) : name(itemName), num(count) {}

    /// "nomap" unless it belongs to an exploration map.
    std::string id = "1";
    int daojuid = 0;
    std::string name = "藏宝图";
    std::string desc = "宝藏的地点在幽州(4,5)";
    int zhangjieid = 0, x = 4, y = 5, num = 0;
    std::string zhangjie = "幽州";
    /// Orders the refining items, named "kind*set*attribute*grade"; 0 for all others.
    int sortid = 0;

    void InitSortid();
};

}  // namespace kw::core
