/*
 * Decides what the shop lists on each tab, what it costs and which limit is shown with it. Most of
 * this is read from the goods' status, a text split by '.': the first two parts are the price, and
 * the number of parts tells a periodic offer from a timed one. ListGoods combines the tab with the
 * purchase limit, and the other functions work on a single item.
 */
#include "city/shop/goods.h"

#include "base/filtered.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/records/task.h"
#include "core/state/kw_manager.h"

namespace kw::city {
namespace {

// Three parts end with the period, as in "魂石.100.周"; seven parts carry a date and two numbers of
// hours after the price.
constexpr int kPeriodicParts = 3, kTimedParts = 7;
constexpr int kPriceSteps[] = {40, 60, 100, 150}, kHighestStep = 200, kGranaryStep = 150;

struct PackTab {
    std::string_view period, tab;
};

constexpr PackTab kPackTabs[] = {{"年", "限购"}, {"日", "每日"}, {"月", "每月"}, {"周", "每周"}};

struct GradedNames {
    std::string_view grade, names;
};

// Names must match in full, so "兵符" and "兵符x10" are both listed. The rows are searched from the
// top, and the first match wins.
constexpr GradedNames kGrades[] = {
    {"SR", "粮草x120,将印,封印卷,封印卷x10,将印*蜀,将印*魏,将印*吴,将印*群,将印x10,金币120万,残魂x50"},
    {"SR", "百炼校尉碎片,4星精英校尉,5星将魂,随机五或六星将魂,将魄x10"},
    {"N", "兵符,兵符x10,校尉"},
    {"R", "精英校尉,年迈校尉,金币11万,黄鬃马"},
    {"SSR", "金魂x50,金魂x10,关羽碎片,5星精英校尉,百炼校尉,六星将魂,王魄x10"},
    {"SP", "原魂x50,稀有将魂,稀有原魂,原胚*一,原胚*三,特殊原魂,劫魂x25,王魂x50,帝魄x10"}};

std::string_view TabOfPack(const core::Task& pack) {
    const Fields parts(pack.status, '.');
    if (parts.Count() != kPeriodicParts) return "普通";
    const PackTab* row = FindRow(kPackTabs, &PackTab::period, parts.View(2));
    // A period that is not in the table gives an empty name, so the pack appears under none of the
    // named tabs.
    return row ? row->tab : "";
}

bool BelongsTo(const core::Task& goods, std::string_view tab, const core::KWManager& state) {
    // Packs are settled first, by period alone. Next, goods priced in "虎符" appear only on that
    // tab, whatever their bonus says; the rest go by their bonus.
    if (IsPack(goods)) return TabOfPack(goods) == tab;
    if (Before(goods.status, '.') == "虎符") return tab == "虎符";
    if (goods.bonus != tab) return false;
    // The two fragment tabs filter further by what the player's state reports for the name.
    if (tab == "银碎") return state.IsHasThisWujiang(goods.name);
    return tab != "金碎" || state.userziyuan->IsHasThisSuipian(goods.name);
}

// A maximum of 0 means that the item can be bought without limit.
bool IsLimited(const core::Task& goods) { return goods.tasknummax >= 1; }

/// An offer whose date cannot be read is still sold, without a time.
std::string TimeLeftText(const Fields& parts, core::DateTime now) try {
    constexpr std::int64_t kHour = 3600;
    const auto day = core::DateTime::FromDate(parts.Int(2), parts.Int(3), parts.Int(4));
    // Both hour parts are added to the date: with 10 and 48 the offer ends 58 hours after that day
    // begins, at 10:00 two days later.
    const core::TimeSpan left = day.AddSeconds(parts.Int(5) * kHour + parts.Int(6) * kHour) - now;
    return fmt::format("余{}天{}时{}分", left.Days(), left.Hours(), left.Minutes());
} catch (const MalformedText&) {
    return "";
}

}  // namespace

bool IsPack(const core::Task& goods) { return goods.bonus == "礼包"; }

bool IsSoulGoods(const core::Task& goods) { return goods.bonus == "将魂"; }

bool IsUnseenOffer(const core::Task& goods, const std::vector<std::string>& seenIds) {
    const Fields parts(goods.status, '.');
    // Only limited offers with the period "年" and a price in "魂石" count. The seen ids are texts,
    // so the number is converted before the search.
    return IsLimited(goods) && parts.Count() == kPeriodicParts && parts.View(2) == "年" && parts.View(0) == "魂石" &&
           !IsIn(std::to_string(goods.id), seenIds);
}

Records<core::Task> ListGoods(const core::KWManager& state, std::string_view tab) {
    return Filtered(state.tasks, [&](const auto& goods) {
        if (!BelongsTo(*goods, tab, state)) return false;
        if (tab == "限购") LogDebug("{}=={}=={}", goods->name, goods->tasknummax, goods->tasknum);
        // An item bought 3 times out of 3 disappears from its tab, while one without a limit
        // stays.
        return !IsLimited(*goods) || goods->tasknum < goods->tasknummax;
    });
}

Price ListedPrice(const core::Task& goods) {
    const Fields parts(goods.status, '.');
    // A status without a second part gives an empty amount instead of failing.
    return {parts.Text(0), parts.Has(1) ? parts.Text(1) : ""};
}

Price PriceOf(const core::Task& goods) {
    Price price = ListedPrice(goods);
    // For these names the listed amount is replaced by one that rises with tasknum, so the price
    // has to be read again after each purchase.
    if (IsOneOf(goods.name, "粮草x120", "补充驻地卷")) price.amount = std::to_string(GetNeedBaoshi(goods.tasknum));
    // Grows by the same step each time: 150 at first, then 300, then 450.
    if (goods.name == "粮仓扩建") price.amount = std::to_string(kGranaryStep * (goods.tasknum + 1));
    return price;
}

// Counts from zero: 0 gives 40, 3 gives 150, and from 4 on the price stays at 200.
int GetNeedBaoshi(int n) { return ElementOr(kPriceSteps, n, kHighestStep); }

std::string LimitText(const core::Task& goods, const core::KWManager& state) {
    const Fields parts(goods.status, '.');
    // Comes before the timed case, so a timed offer shows its remaining time only if it also has a
    // purchase limit.
    if (!IsLimited(goods)) return "";
    if (parts.Count() == kTimedParts) return TimeLeftText(parts, state.GetNowTime());
    if (parts.Count() != kPeriodicParts) return "";

    const std::string_view period = parts.View(2);
    const std::string limit = fmt::format("限购({}/{})", goods.tasknum, goods.tasknummax);
    // A daily item bought once out of three reads "本日限购(1/3)"; with "年" or an empty period the
    // prefix is dropped.
    if (IsOneOf(period, "日", "月", "周")) return fmt::format("本{}{}", period, limit);
    return IsOneOf(period, "", "年") ? limit : "";
}

std::string GradeOfGoods(std::string_view name, const core::KWManager& state) {
    for (const auto& [grade, names] : kGrades) {
        if (IsIn(name, Fields(names, ','))) return std::string(grade);
    }
    // Reached only for names outside the table, so the table overrides the state's own grade. A
    // name unknown to both gets an empty grade.
    const auto fragments = state.GetSuipianByName(name);
    return fragments ? fragments->ur : "";
}

}  // namespace kw::city
