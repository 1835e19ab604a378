#include <algorithm>
#include <array>

#include "base/lookup.h"
#include "core/records/jianghun.h"

namespace kw::core {
namespace {

constexpr int kMaxStars = 6;

/// Up to `lastLevel`, a step costs (1 + growth × level) × fifths / 5 of the soul's base price.
struct GoldBand {
    int lastLevel, growth, fifths;
};
constexpr auto kGoldBands =
    std::to_array<GoldBand>({{2, 1, 3}, {5, 2, 3}, {8, 3, 5}, {11, 6, 5}, {13, 10, 5}, {14, 20, 5}});

/// Feeding a soul gives back all the experience of its first levels, and this share of the rest.
constexpr int kFullyRefundedLevels = 3;
constexpr int kRefundPercent = 80;

struct Yield {
    int gold = 0, canhun = 0, jinhun = 0, yuanhun = 0, jiehun = 0;
};
constexpr auto kYieldsByStar = std::to_array<Yield>({{200}, {400}, {600}, {1000}, {2000, 2}, {10000, 0, 2}});
constexpr Yield kYieldWithEffect{10000, 0, 50, 2, 10};

Yield YieldOf(const Jianghun& soul) {
    return soul.star == kMaxStars && soul.IsSp() ? kYieldWithEffect : ElementOr(kYieldsByStar, soul.star - 1);
}

/// The sum of the needs of the first `levels` levels, which rise by equal steps.
int Invested(const Jianghun& soul, int levels) {
    return levels * (soul.GetLevelupExp(0) + soul.GetLevelupExp(levels - 1)) / 2;
}

}  // namespace

int Jianghun::GetLevelupNeedGold() const {
    const int price = star == kMaxStars ? 1200 : 180 * star;
    for (const GoldBand& band : kGoldBands) {
        if (level <= band.lastLevel) return (price + band.growth * price * level) * band.fifths / 5;
    }
    return 0;
}

int Jianghun::GetLevelupExp(int fromLevel) const {
    const int first = 500 * (star + 1);
    return first + first * fromLevel / 2;
}

int Jianghun::GetQianghuExp() const {
    if (level <= 0) return GetLevelupExp(0) / 2;
    const int refunded = Invested(*this, std::min(level, kFullyRefundedLevels));
    return refunded + (Invested(*this, level) - refunded) * kRefundPercent / 100;
}

int Jianghun::WillLvupNum(int ex) const {
    int reached = std::clamp(level, 0, kMaxLevel);
    while (reached < kMaxLevel && ex >= GetLevelupExp(reached)) ex -= GetLevelupExp(reached++);
    return reached;
}

int Jianghun::GetHSMoney() const { return YieldOf(*this).gold; }
int Jianghun::GetHSCanhun() const { return YieldOf(*this).canhun; }
int Jianghun::GetHSJinhun() const { return YieldOf(*this).jinhun; }
int Jianghun::GetHSYuanhun() const { return YieldOf(*this).yuanhun; }
int Jianghun::GetHSJiehun() const { return YieldOf(*this).jiehun; }

}  // namespace kw::core
