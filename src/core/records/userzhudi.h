#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

/// The player's garrison (zhudi) and the opponents on offer.
struct Userzhudi {
    Userzhudi() = default;
    explicit Userzhudi(std::string_view info);

    int jiponum = 0, point = 0;
    /// Each is a record of '+' fields.
    std::vector<std::string> zhudienemys;
    std::string duanwei;

    /// Whether every opponent that is shown has been fought, won or lost.
    bool AllOver() const;
};

}  // namespace kw::core
