/*
 * Reads a held item and packs the parts of its name into one sort number.
 */
#include "core/records/map_daoju.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "core/records/soul_tables.h"

namespace kw::core {
namespace {

// The order sets the sort value, from 1 for "帝" to 5 for "兵".
constexpr std::array<std::string_view, 5> kGrades{"帝", "王", "侯", "将", "兵"};

/// The key's row counted from 1; 0 when the table lacks it.
template <class Table, class Column>
int PlaceIn(const Table& table, Column column, std::string_view key) {
    const auto* row = FindRow(table, column, key);
    return row ? static_cast<int>(row - table.data()) + 1 : 0;
}

}  // namespace

MapDaoju::MapDaoju(std::string_view info) : zhangjie() {
    Fields(info, '_').ReadFrom(0, id, daojuid, name, desc, zhangjieid, x, y, num);
    // Must follow the reading, since it works from id and name.
    InitSortid();
}

void MapDaoju::InitSortid() {
    sortid = 0;
    const Fields parts(name, '*');
    if (id != "nomap" || parts.Count() != 4) return;

    // Each part has its own decimal places: "玉" with set row 2, attribute row 3 and grade "王"
    // gives 100000 + 2000 + 3 + 200 = 102203.
    if (parts.View(0) == "玉") sortid += 100000;
    sortid += 1000 * PlaceIn(jianghuninfos, &SoulSet::type, parts.View(1));
    sortid += PlaceIn(kSoulAttributeKinds, &SoulAttributeKind::name, parts.View(2));
    sortid += 100 * PlaceIn(kGrades, std::identity(), parts.View(3));
}

}  // namespace kw::core
