#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// What tasks and achievements share: something to reach, and a reward to claim for it.
struct Goal {
    int id = 0;
    std::string name, desc;
    /// "0" hidden, "1" in progress, "2" claimable, "3" claimed.
    std::string status;
    std::string bonus;
    int tasknum = 0, tasknummax = 0;

    bool IsHidden() const { return status == "0"; }
    bool IsInProgress() const { return status == "1"; }
    bool IsClaimable() const { return status == "2"; }
    bool IsClaimed() const { return status == "3"; }

protected:
    Goal() = default;
    /// From the members above, in their order, joined by ','.
    explicit Goal(std::string_view info);
};

}  // namespace kw::core
