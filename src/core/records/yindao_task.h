#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// One guide task: "id,name,description,status,reward,progress,target,unused,jump link,seen".
struct YindaoTask {
    YindaoTask() = default;
    explicit YindaoTask(std::string_view text);

    std::string id;
    std::string name;
    std::string desc;
    /// "0" locked, "1" in progress, "2" claimable, "3" claimed.
    std::string status;
    /// The item's name, 'x' and the count.
    std::string bonus;
    int num = 0;
    int nummax = 0;
    /// Where the task is done: '_' fields, the first of which is the kind of link.
    std::string interpara;
    bool islook = false;
};

}  // namespace kw::core
