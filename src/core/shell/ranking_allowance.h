#pragma once

#include <cstdint>
#include <string_view>

namespace kw::platform {
class Clock;
}

namespace kw::core {

/// The limit that all ranking queries share: a query opens a window of a minute, in which ten more may follow.
class RankingAllowance {
public:
    static constexpr std::string_view kRefusal = "排行榜查询过于频繁";

    /// The first window opens now.
    explicit RankingAllowance(const platform::Clock& clock);

    /// Uses up one query. When none is left it gives false, and the caller shows kRefusal.
    bool TryQuery();

private:
    const platform::Clock& clock_;
    std::int64_t lastgetpaihang;
    int shengyupaihangtimes;
};

}  // namespace kw::core
