/*
 * Tells which currencies belong above a tab and how much of each the player holds. The event tab
 * takes its names from the running state, the soul tab picks one of its four by what is held, and
 * the other tabs go through a fixed table. A name found here can be passed to Balance, which
 * treats it as a resource or, failing that, as an item.
 */
#include "city/shop/purse.h"

#include "base/lookup.h"
#include "core/records/huodonginfo.h"
#include "core/state/kw_manager.h"

namespace kw::city {
namespace {

struct TabCurrencies {
    std::string_view tabs, currencies;
};

// Both columns are comma lists: a tab matches one whole entry on the left and gets the names on
// the right in that order.
constexpr TabCurrencies kTabCurrencies[] = {{"杂货,荣誉,勋章", "宝石,金币,荣誉,勋章"},
                                            {"神秘", "宝石,金币,魂石"},
                                            {"礼包,每日,每月,每周,限购,宝石", "魂石,宝石"},
                                            {"充值", "魂石"},
                                            {"功勋", "功勋"},
                                            {"虎符", "虎符"},
                                            {"金碎", "金碎片"},
                                            {"银碎", "银碎片"},
                                            {"军功", "军功,战功"},
                                            {"记忆", "记忆,金记忆"},
                                            {"原胚", "魂点,原魄"}};

/// The currencies that are not items.
struct Resource {
    std::string_view name;
    // A pointer to member, so that one row names a field of whichever Userziyuan Balance reads.
    int core::Userziyuan::*amount;
};

constexpr Resource kResources[] = {{"宝石", &core::Userziyuan::baoshi},
                                   {"金币", &core::Userziyuan::gold},
                                   {"荣誉", &core::Userziyuan::rongyu},
                                   {"魂石", &core::Userziyuan::hunshi}};

std::vector<std::string> EventCurrencies(const core::KWManager& state) {
    std::vector<std::string> names;
    for (const auto& event : state.huodonginfo) {
        if (event->hdtype != "deschuodong") continue;
        // An event names one or two currencies, joined by 'x'.
        const Fields tokens(event->para, 'x');
        names.push_back(tokens.Text(0));
        if (tokens.Has(1)) names.push_back(tokens.Text(1));
    }
    // Cuts the list to the number of pills in the purse; the min keeps a shorter list from being
    // padded.
    names.resize(std::min(names.size(), kMostCurrencies));
    return names;
}

}  // namespace

std::optional<std::vector<std::string>> CurrenciesOfTab(std::string_view tab, const core::KWManager& state) {
    if (tab == "活动") return EventCurrencies(state);
    if (tab == "将魂") return {{"金魂", state.GetDaojuNumByName("原魄") > 0 ? "原魄" : "残魂", "原魂", "王魂"}};
    for (const auto& [tabs, currencies] : kTabCurrencies) {
        if (IsIn(tab, Fields(tabs, ','))) return Split(currencies, ',');
    }
    // A tab in no row, such as 普通, gives nullopt, which ShowPurse takes as "keep the names",
    // unlike an empty list.
    return std::nullopt;
}

int Balance(std::string_view currency, const core::KWManager& state) {
    const Resource* resource = FindRow(kResources, &Resource::name, currency);
    return resource ? *state.userziyuan.*resource->amount : state.GetDaojuNumByName(currency);
}

}  // namespace kw::city
