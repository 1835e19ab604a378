#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace kw::core {
class KWManager;
struct Task;
}  // namespace kw::core

/// A line of the shop is a task: its `bonus` names its tab, and its `status` is its price text, which reads
/// "currency.price.period" or, for a timed offer, "currency.price.year.month.day.hour.hours".
namespace kw::city {

struct Price {
    std::string currency, amount;
};

bool IsPack(const core::Task& goods);
bool IsSoulGoods(const core::Task& goods);
/// Whether it is limited by the year, is priced in soul stones and is not among the ids seen.
bool IsUnseenOffer(const core::Task& goods, const std::vector<std::string>& seenIds);

/// The goods of a tab that can still be bought, in the store's order.
Records<core::Task> ListGoods(const core::KWManager& state, std::string_view tab);

/// The price as the server wrote it; a part that is missing is blank.
Price ListedPrice(const core::Task& goods);
/// The same, but for the goods that grow dearer with each purchase.
Price PriceOf(const core::Task& goods);
/// The price of those after `n` purchases.
int GetNeedBaoshi(int n);

/// How many more can be bought, or for how long; "" for goods without a limit.
std::string LimitText(const core::Task& goods, const core::KWManager& state);
/// The grade code that colours the name; "" for none.
std::string GradeOfGoods(std::string_view name, const core::KWManager& state);

}  // namespace kw::city
