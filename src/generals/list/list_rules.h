#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/fields.h"

namespace kw::core {
class KWManager;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

using GeneralRecords = Records<core::Wujiang>;

/// Sorts by weight, the greatest first when `iszheng`. Officers of the profession `pro` outweigh all others.
void WujiangListSort(GeneralRecords& list, bool iszheng = true, std::string_view pro = "");

/// A rarity and a profession; an empty one lets all pass.
struct GeneralFilter {
    std::string currentur, currentpro;

    GeneralRecords Apply(const GeneralRecords& generals) const;
};

/// What some kinds of list need beside the store.
struct ListTerms {
    /// "shengji" and "shengxing": the general in training.
    const core::Wujiang* trained = nullptr;
    /// "xieli" and "kwtaskfight": the whole list.
    GeneralRecords given = {};
    /// "lianmeng" and "pvpbp": who may be picked; without it, everyone.
    std::function<bool(const core::Wujiang&)> allowed = {};
};

/// The generals of a kind of list, in the store's order. Beside the above, the kinds are "shoubei", "lianmengzhan",
/// "baguafight" and "yuanzhengfight"; any other takes the whole roster.
GeneralRecords GeneralsFor(const core::KWManager& state, std::string_view context, const ListTerms& terms = {});

/// A general's troops on an expedition: "id:ceiling:current:full[:action points]".
struct Troops {
    int ceiling = 0, current = 0, full = 0;
    std::optional<int> actionPoints;

    /// None for a general without a record.
    static std::optional<Troops> Read(std::string_view record);
};

}  // namespace kw::generals
