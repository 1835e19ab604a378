#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace kw {

/// The game's sort: for i from 1 and j from 0 to i - 1, the items at i and j swap when `goesFirst(at i, at j)`.
/// It is not stable, and players know the order that it leaves on ties, so no other sort can stand in for it.
/// Each weight is computed once. The default puts the greatest weight first.
template <class Item, class WeightOf, class GoesFirst = std::greater<>>
void ExchangeSort(std::vector<Item>& items, WeightOf weightOf, GoesFirst goesFirst = {}) {
    using Result = std::decay_t<std::invoke_result_t<WeightOf, const Item&>>;
    // A vector of bool packs its bits and so has no array.
    using Weight = std::conditional_t<std::is_same_v<Result, bool>, int, Result>;
    std::vector<Weight> weights;
    weights.reserve(items.size());
    for (const Item& item : items) weights.push_back(std::invoke(weightOf, item));

    Weight* const weight = weights.data();
    Item* const item = items.data();
    for (std::size_t count = items.size(), i = 1; i < count; ++i) {
        Weight held = std::move(weight[i]);
        for (std::size_t j = 0; j < i; ++j) {
            if (!goesFirst(held, weight[j])) continue;
            std::swap(held, weight[j]);
            std::swap(item[i], item[j]);
        }
        weight[i] = std::move(held);
    }
}

}  // namespace kw
