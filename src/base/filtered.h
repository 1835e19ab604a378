#pragma once

#include <vector>

namespace kw {

/// A copy of the items that pass the test, in their order.
template <class Item, class Test>
std::vector<Item> Filtered(const std::vector<Item>& items, Test passes) {
    std::vector<Item> passed;
    for (const Item& item : items) {
        if (passes(item)) passed.push_back(item);
    }
    return passed;
}

}  // namespace kw
