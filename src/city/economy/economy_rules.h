#pragma once

#include <string>
#include <string_view>

namespace kw::core {
class KWManager;
struct Userziyuan;
}  // namespace kw::core

namespace kw::city {

/// Something that the city's people can work at.
struct Job {
    int core::Userziyuan::*people;
    /// How many people make one shift, which is also how many must be free to add one.
    int shift;
    /// What a shift yields at the plain rate, and how many people cost one point of morale.
    int yieldPerShift, peoplePerMorale;
    std::string_view product;
    std::string_view addWord, removeWord;
};

extern const Job kFarming, kGoldMining, kGemMining;

/// The yield rate in quarters: 4 is the plain rate.
int YieldRate(const core::KWManager& state);
int YieldPercent(int rate);
int ExpectedYield(const Job& job, const core::Userziyuan& city, int rate);
int MoraleLoss(const core::Userziyuan& city);
int Population(const core::Userziyuan& city);
int FreePeople(const core::Userziyuan& city);

/// Whether the timed bonus of that name is running, and for how much longer: "2天3时0分".
bool IsBonusActive(const core::KWManager& state, std::string_view taskName);
std::string BonusTimeLeft(const core::KWManager& state, std::string_view taskName);

}  // namespace kw::city
