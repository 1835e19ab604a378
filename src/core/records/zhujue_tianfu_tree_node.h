#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// A node of the protagonist's (zhujue) talent tree (tianfu).
struct ZhujueTianfuTreeNode {
    explicit ZhujueTianfuTreeNode(std::string_view info);

    std::string name;
    int lv = 0, lvmax = 0;
    /// The cost of the next level: one or two of "item x count", joined by '_'.
    std::string needziyuannow;
    /// The nodes that it needs: "name=level", joined by '_'.
    std::string qianzhinode;
    /// The general that it needs: "", "name" or "name*stage".
    std::string qianzhiwujiang;
    std::string desc, skill;
    int xishu = 0;
    /// Its skill is the chosen one.
    bool isxuanzhong = false;
    int skillpos = 0;
    std::string pro;
};

}  // namespace kw::core
