/*
 * Holds the arithmetic of the city's economy: yields, morale, population and timed bonuses, read
 * from the game state without changing it. Rates are whole quarters, and the integer divisions
 * round down on purpose-built steps, so their order matters.
 */
#include "city/economy/economy_rules.h"

#include "base/text.h"
#include "core/records/task.h"
#include "core/state/kw_manager.h"

namespace kw::city {

const Job kFarming{&core::Userziyuan::zznum, 10, 1, 10, "粮草", "adzhongzhi", "dezhongzhi"};
const Job kGoldMining{&core::Userziyuan::jknum, 1, 10, 4, "金币", "adjinkuang", "dejinkuang"};
const Job kGemMining{&core::Userziyuan::zsnum, 60, 1, 2, "宝石", "adzuanshi", "dezuanshi"};

namespace {

constexpr int kPlainRate = 4, kMoralePerQuarter = 100, kQuartersPerBonus = 2;
constexpr int kFirstPopulation = 60;
constexpr const Job* kJobs[] = {&kFarming, &kGoldMining, &kGemMining};
constexpr std::string_view kYieldBonuses[] = {"策士的礼物", "资源采集"};

}  // namespace

// Morale of 0 or less gives 3, 1 to 100 gives 4, 101 to 200 gives 5, and so on. Each running yield
// bonus adds 2, so morale 250 with one bonus gives 6 + 2 = 8, twice the plain rate.
int YieldRate(const core::KWManager& state) {
    const int morale = state.userziyuan->minxin;
    int rate = morale <= 0 ? kPlainRate - 1 : (morale - 1) / kMoralePerQuarter + kPlainRate;
    for (const std::string_view name : kYieldBonuses) {
        const auto bonus = state.GetTask(name);
        if (bonus && bonus->IsInProgress()) rate += kQuartersPerBonus;
    }
    return rate;
}

int YieldPercent(int rate) { return 100 / kPlainRate * rate; }

int ExpectedYield(const Job& job, const core::Userziyuan& city, int rate) {
    // Dividing by the shift first drops incomplete shifts, and dividing by 4 last keeps the
    // quarters until the end. With 25 farmers at rate 6 this is 6 * 2 * 1 / 4 = 3.
    return rate * (city.*job.people / job.shift) * job.yieldPerShift / kPlainRate;
}

int MoraleLoss(const core::Userziyuan& city) {
    int loss = 0;
    // Rounded down for each job separately: 9 farmers and 3 gold miners cost nothing, while 10 and
    // 4 cost 2.
    for (const Job* job : kJobs) loss += city.*job->people / job->peoplePerMorale;
    return loss;
}

int Population(const core::Userziyuan& city) { return city.lv + kFirstPopulation; }

int FreePeople(const core::Userziyuan& city) { return Population(city) - city.zznum - city.jknum - city.zsnum; }

bool IsBonusActive(const core::KWManager& state, std::string_view taskName) {
    const auto bonus = state.GetTask(taskName);
    return bonus && bonus->IsInProgress() && bonus->refreshDate > state.DeviceTime();
}

std::string BonusTimeLeft(const core::KWManager& state, std::string_view taskName) {
    if (!IsBonusActive(state, taskName)) return "0天0时0分";
    const core::TimeSpan left = state.GetTask(taskName)->refreshDate - state.GetNowTime();
    // A minute already begun counts as a whole one, so 4 minutes 10 seconds shows as 5.
    return fmt::format("{}天{}时{}分", left.Days(), left.Hours(), left.Minutes() + (left.Seconds() > 0 ? 1 : 0));
}

}  // namespace kw::city
