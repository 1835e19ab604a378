#pragma once

namespace kw::core {

inline constexpr int kTopPlayerLevel = 60;

/// The experience that the player needs to pass that level; 0 at the top.
constexpr int NeedExpByLv(int level) {
    if (level >= kTopPlayerLevel) return 0;
    if (level <= 7) return level / 2 * 10 + 10;
    if (level <= 20) return level * 10;
    return NeedExpByLv(level - 1) + level / 5 * 10 + 10;
}

}  // namespace kw::core
