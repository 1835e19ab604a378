/*
 * Decides which of the store's tasks and achievements a page lists and in what order, and holds
 * the terms of the dispatches. The two reordering lists first change the store's own records in
 * place and then filter them, so the new order outlasts the call. Dispatches are filtered without
 * reordering.
 */
#include "city/tasks/task_rules.h"

#include "base/exchange_sort.h"
#include "base/filtered.h"
#include "base/lookup.h"
#include "core/records/achieve.h"
#include "core/records/task.h"

namespace kw::city {
namespace {

// The end is exclusive: id 199 is a daily task, 200 is not.
constexpr int kDailyIdEnd = 200;
/// These daily tasks stay secret until they are done.
constexpr int kFirstSecretId = 81, kLastSecretId = 99;

// The fields stand in the order name, pro, needlc, bonus; TermsOfDispatch finds a row by its name.
constexpr DispatchTerms kDispatches[] = {{"骑职委派", "骑", "200", "宝石x80"},
                                         {"剑职委派", "剑", "300", "四星精英校尉x1"},
                                         {"枪职委派", "枪", "100", "粮草x150"},
                                         {"策职委派", "策", "300", "金币x280000"},
                                         {"弓职委派", "弓", "300", "金魂x25"}};

// After the first exchange a claimed line stands at i, so the second can never follow it: one test covers both.
bool StatusGoesFirst(const core::Goal* later, const core::Goal* earlier) {
    return (earlier->IsClaimed() && !later->IsClaimed()) || (earlier->IsInProgress() && later->IsClaimable());
}

// Moves a line at 2 of 5 ahead of one at 0 of 5. Both lines must be in progress, so the order by
// status from the pass before stays intact.
bool BegunGoesFirst(const core::Goal* later, const core::Goal* earlier) {
    return later->IsInProgress() && earlier->IsInProgress() && earlier->tasknum == 0 && later->tasknum > 0;
}

template <class Line, class GoesFirst>
void Reorder(Records<Line>& lines, GoesFirst goesFirst) {
    ExchangeSort(
        lines, [](const auto& line) -> const core::Goal* { return line.get(); }, goesFirst);
}

}  // namespace

bool IsDaily(const core::Task& task) { return task.id < kDailyIdEnd; }

Records<core::Task> ListDailyTasks(Records<core::Task>& tasks) {
    Reorder(tasks, StatusGoesFirst);
    return Filtered(tasks, [](const auto& task) {
        // Id 85 is left out while in progress and can appear once it is claimable.
        const bool secret = task->id >= kFirstSecretId && task->id <= kLastSecretId && task->IsInProgress();
        return IsDaily(*task) && !task->IsHidden() && !secret;
    });
}

Records<core::Achieve> ListAchievements(Records<core::Achieve>& achievements) {
    Reorder(achievements, StatusGoesFirst);
    Reorder(achievements, BegunGoesFirst);
    return Filtered(achievements, [](const auto& line) { return line->id <= kLastAchievementId && !line->IsHidden(); });
}

DispatchTerms TermsOfDispatch(std::string_view name) {
    const DispatchTerms* terms = FindRow(kDispatches, &DispatchTerms::name, name);
    return terms ? *terms : DispatchTerms{};
}

Records<core::Task> ListDispatches(const Records<core::Task>& tasks) {
    // The bonus text "委派" marks a task as a dispatch; one at 1 of 1 is done and drops out.
    return Filtered(tasks, [](const auto& task) { return task->bonus == "委派" && task->tasknum < task->tasknummax; });
}

}  // namespace kw::city
