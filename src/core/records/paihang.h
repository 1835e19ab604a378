#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// A row of a ranking (paihang): "id,name,rank,score,level[,detail[,time]]".
struct Paihang {
    explicit Paihang(std::string_view info);

    std::string id, name;
    int rank = 0, power = 0, lv = 0;
    /// A detail that is shown, or a number that breaks ties; it is never negative.
    std::string duanwei;
    std::string time;
};

}  // namespace kw::core
