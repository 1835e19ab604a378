#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/yindao_task.h"

namespace kw::core {

/// A chain of guide tasks: "name.current index.status.bonus.task.task…", with at least one task.
struct YindaoTaskChain {
    YindaoTaskChain() = default;
    explicit YindaoTaskChain(std::string_view text);

    /// Null when the index is outside the chain.
    std::shared_ptr<YindaoTask> CurrentTask() const;
    /// One of the four growth chains; every other is a challenge.
    bool IsGrowth() const;
    /// The chain shows a badge.
    bool istanhao() const;

    std::string chainname;
    int currentindex = 0;
    /// "0" locked, "1" running, "2" bonus claimable, "3" bonus claimed.
    std::string status = "0";
    /// The item's name, 'x' and the count.
    std::string bonus;
    Records<YindaoTask> tasks;
};

}  // namespace kw::core
