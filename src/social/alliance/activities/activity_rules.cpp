/*
 * Holds the text, grading and ranking rules of the seasonal activities: it words the time left,
 * reads treasure chests from separated text, grades a chest by its best item and sorts ranking
 * lines by a number. The functions work on their arguments and constant tables, and keep no state.
 */
#include "social/alliance/activities/activity_rules.h"

#include "base/exchange_sort.h"
#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/records/soul_tables.h"
#include "core/state/effect_catalogue.h"

namespace kw::social {
namespace {

constexpr int kMinutesPerHour = 60, kMinutesPerDay = 1440;

// In rising order: std::max compares these values and GetUR uses them as indexes into kGradeCodes,
// so the two lists must change together.
enum class Worth { R, SR, SSR, SP };
constexpr std::string_view kGradeCodes[] = {"R", "SR", "SSR", "SP"};

struct Prize {
    std::string_view name;
    Worth worth;
};

constexpr Prize kJadeRanks[] = {{"帝", Worth::SP}, {"王", Worth::SSR}, {"侯", Worth::SR}};
constexpr Prize kPrizes[] = {{"百炼校尉", Worth::SP},      {"王魄", Worth::SSR},       {"青龙偃月刀图纸", Worth::SSR},
                             {"方天画戟图纸", Worth::SSR}, {"青缸剑图纸", Worth::SSR}, {"将魄", Worth::SR},
                             {"6星将魂", Worth::SR},       {"玄铁", Worth::SR},        {"精金", Worth::SR},
                             {"乌木", Worth::SR},          {"花纹钢", Worth::SR},      {"刚玉", Worth::SR},
                             {"天蚕丝", Worth::SR}};

template <class Table>
Worth WorthIn(const Table& table, std::string_view name) {
    const Prize* prize = FindRow(table, &Prize::name, name);
    return prize ? prize->worth : Worth::R;
}

Worth WorthOf(std::string_view item, const core::EffectCatalogue& effects) {
    const Fields nameAndCount(item, 'x');
    const std::string_view name = nameAndCount.View(0);
    const Fields parts(name, '*');
    if (parts.Count() == 2) return parts.View(0) == "帝魄" ? Worth::SP : Worth::R;
    // The last of the four parts names the rank: one that ends in "侯" is SR, an unlisted one R.
    if (parts.Count() == 4) return WorthIn(kJadeRanks, parts.View(3));
    if (effects.isTexiao(name)) return core::IsTexiao1(name) ? Worth::SSR : Worth::SP;
    if (parts.View(0) != "将印") return WorthIn(kPrizes, name);
    // The count after the 'x' decides: "将印x2" gives SSR, while "将印x5" and a bare "将印" give SR.
    return nameAndCount.Has(1) && IsOneOf(nameAndCount.View(1), "2", "3") ? Worth::SSR : Worth::SR;
}

}  // namespace

std::string SeasonHoursText(int minutesLeft) {
    // 1505 minutes are 1 day and 65 minutes, so "1天1小时"; SeasonMinutesText then adds 1505 % 60 =
    // 5.
    return fmt::format("{}天{}小时", minutesLeft / kMinutesPerDay, minutesLeft % kMinutesPerDay / kMinutesPerHour);
}

std::string SeasonMinutesText(int minutesLeft) {
    return fmt::format("{}{}分", SeasonHoursText(minutesLeft), minutesLeft % kMinutesPerHour);
}

TreasureChest::TreasureChest(std::string_view text) { Fields(text, ',').ReadFrom(0, fromname, content); }

TreasureBatch::TreasureBatch(std::string_view text) {
    const Fields fields(text, '|');
    fields.ReadFrom(0, id, mayPick);
    // An empty third part leaves the batch without chests.
    if (fields.View(2).empty()) return;
    for (const std::string_view chest : fields.Cut(2, '_')) chests.emplace_back(chest);
}

std::string_view GetUR(std::string_view content, const core::EffectCatalogue& effects) {
    Worth best = Worth::R;
    for (const std::string_view item : Fields(content, '+')) best = std::max(best, WorthOf(item, effects));
    return kGradeCodes[static_cast<int>(best)];
}

std::vector<RankedFields> RankByField(std::string_view text, char separator, int keyField) {
    std::vector<RankedFields> lines;
    for (const std::string_view record : Fields(text, separator)) lines.push_back(Split(record, ','));
    // Compared as numbers, so 100 ranks above 90; as text, 90 would come first.
    ExchangeSort(lines, [keyField](const RankedFields& line) { return ParseInt(ElementOr(line, keyField)); });
    return lines;
}

}  // namespace kw::social
