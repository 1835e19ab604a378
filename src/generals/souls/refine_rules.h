#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"

namespace kw::core {
class KWManager;
struct Jianghun;
struct MapDaoju;
}  // namespace kw::core

namespace kw::generals {

/// Growth (chengzhang), boost (zengfu) and change (biangeng).
enum class RefineMode { Growth, Boost, Change };

/// A refining item, named "kind*set*attribute*grade". Missing parts are empty, so that such an item fits no soul.
struct Jade {
    explicit Jade(const core::MapDaoju& item);

    /// The colour grade of its name.
    std::string_view Colour() const;
    int NeedGold(RefineMode mode) const;
    /// The values that it can give: "攻击加成 +4%~7%". Empty for growth, and for an unknown grade.
    std::string GetDesc(RefineMode mode) const;

    std::string name, type, attribute, grade;
    int count = 0;
};

using Jades = std::vector<Jade>;

/// The held jades that grow one of the soul's sub-attributes, in the order of their sort keys.
Jades GrowthJades(const core::KWManager& state, const core::Jianghun& soul);
/// The same for a previewed soul: in the order of the bag, and whatever its slot.
Jades PreviewJades(const core::KWManager& state, const core::Jianghun& soul);
/// The held jades that boost or change the sub-attribute of that name, in the order of their sort keys; none for
/// growth.
Jades JadesFor(const core::KWManager& state, const core::Jianghun& soul, RefineMode mode, std::string_view attribute);

}  // namespace kw::generals
