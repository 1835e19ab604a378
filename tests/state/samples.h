/*
 * Supplies the texts and the empty manager that the record and state tests start from. The
 * builders fill a text with predictable fields and lay fixed sample values over them, and a
 * caller's own values win over both. A test can therefore change one field and leave the rest of
 * the record valid.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/state/kw_manager.h"
#include "platform/assets.h"
#include "platform/clock.h"

namespace kw::core {

using FieldTexts = std::map<int, std::string>;

/// '_' fields, each holding its own index unless it is given.
inline std::string NumberedFields(int count, const FieldTexts& given = {}) {
    std::vector<std::string> fields;
    for (int index = 0; index < count; ++index) {
        fields.push_back(given.contains(index) ? given.at(index) : std::to_string(index));
    }
    return Join(fields, "_");
}

inline std::string GeneralText(std::string id, FieldTexts given = {}) {
    // emplace does not overwrite, so an entry for field 0 in given would win over id.
    given.emplace(0, std::move(id));
    return NumberedFields(40, given);
}

inline std::string ResourcesText(int count = 42, FieldTexts given = {}) {
    given.emplace(40, "12,赵云,SSR,7,3|13,小兵,X,1,0");
    // The date lies past the default count of 42, so it appears in the text only when at least 46
    // fields are asked for.
    given.emplace(45, "2018.3.7");
    return NumberedFields(count, given);
}

// The refining numbers are joined by ^, and the effect is the last field before the slash, where
// it may bring underscores of its own.
inline std::string SoulText(std::string_view id, std::string_view refining = "1^2^3^4^5",
                            std::string_view effect = "") {
    return fmt::format("{}_70_g1_应龙_6_3_2_攻击_攻击加成_攻击_速度_暴击_100_3_20_12_9_{}_{}/攻击_50_侯", id, refining,
                       effect);
}

inline std::string ItemText(std::string_view name, int count) {
    return fmt::format("nomap_1_{}_说明_0_0_0_{}", name, count);
}

// Keeps the stored order, so a test can compare the sequence as well as the contents.
template <class Record>
std::vector<std::string> Ids(const Records<Record>& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record->id);
    return ids;
}

/// An empty store on a device at 2020-09-13 20:26:40, eight hours ahead of UTC.
class Store : public testing::Test {
protected:
    static constexpr std::int64_t kNow = 1'600'000'000;

    // Must stay above state: members are built in the order they are declared, and state is given
    // this clock.
    platform::ManualClock clock{kNow * 1000, 8 * 3600};
    KWManager state{clock, platform::Assets()};
};

}  // namespace kw::core
