#pragma once

#include <string_view>

#include "base/fields.h"

namespace kw::core {
struct Achieve;
struct Task;
}  // namespace kw::core

namespace kw::city {

/// Higher ids are the rewards of events.
constexpr int kLastAchievementId = 10000;

/// The store's tasks also hold the dispatches, the timed bonuses and the shop's goods.
bool IsDaily(const core::Task& task);

/// Each reorders the store's list, claimable first and claimed last, and gives the lines that the page lists.
Records<core::Task> ListDailyTasks(Records<core::Task>& tasks);
Records<core::Achieve> ListAchievements(Records<core::Achieve>& achievements);

/// What a dispatch (weipai) asks for and gives.
struct DispatchTerms {
    std::string_view name, pro, needlc, bonus;
};

/// Blank terms for an unknown name.
DispatchTerms TermsOfDispatch(std::string_view name);
/// The dispatches that are still to be done.
Records<core::Task> ListDispatches(const Records<core::Task>& tasks);

}  // namespace kw::city
