#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kw::core {
struct Pvpteam;
}

namespace kw::social {

/// The grade code that colours a tier's name; "" for a tier without one.
std::string_view TierGrade(std::string_view tier);
/// The wins, out of five, that promote a player of that tier.
int CanGetVicNum(std::string_view tier);
/// Whether a win with that many behind it earns the reward for accumulated wins.
bool EarnsWinReward(int pvpvicnum);

/// The two players' names as the viewer may know them: hidden from each other until the picks are over.
std::array<std::string, 2> ShownNames(const core::Pvpteam& room, std::string_view viewerId);
/// Who waits for whom; "" when nobody does.
std::string_view WaitingText(const core::Pvpteam& room, std::string_view viewerId);
std::string_view PhaseText(int step);

}  // namespace kw::social
