/*
 * Decides which generals a list holds and in what order, and reads troop records. GeneralsFor
 * picks the source for the context, and GeneralFilter then narrows such a list by rarity and
 * profession.
 */
#include "generals/list/list_rules.h"

#include "base/exchange_sort.h"
#include "base/filtered.h"
#include "base/lookup.h"
#include "core/state/kw_manager.h"

namespace kw::generals {
namespace {

using core::Wujiang;

// Without a general in training nothing qualifies, nor does he himself or anyone with a
// `zhenying`. For stars, a three-star general takes three-star material; otherwise stars don't
// matter. Each kind of training bars a different officer by name.
bool IsMaterial(const Wujiang& general, const Wujiang* trained, bool forStars) {
    if (!trained || !general.zhenying.empty() || general.id == trained->id) return false;
    return forStars ? general.name != "百炼校尉" && general.star == trained->star : general.name != "精英校尉";
}

bool BelongsIn(std::string_view context, const Wujiang& general, const ListTerms& terms) {
    if (IsOneOf(context, "shengji", "shengxing")) return IsMaterial(general, terms.trained, context == "shengxing");
    if (IsOneOf(context, "lianmeng", "pvpbp")) return !terms.allowed || terms.allowed(general);
    if (context == "shoubei") return general.wujiangid != core::kProtagonistId;
    if (context == "yuanzhengfight") return !general.zhenying.empty();
    return true;
}

}  // namespace

void WujiangListSort(GeneralRecords& list, bool iszheng, std::string_view pro) {
    const auto weight = [pro](const std::shared_ptr<Wujiang>& general) { return general->GetJiaquan(true, pro); };
    // The explicit `std::less` gives the ascending order.
    iszheng ? ExchangeSort(list, weight) : ExchangeSort(list, weight, std::less<>());
}

GeneralRecords GeneralFilter::Apply(const GeneralRecords& generals) const {
    return Filtered(generals, [this](const auto& general) {
        // Each test passes when the chosen value is empty or equals the general's own, so "SR"
        // with no profession lets every SR general through.
        return IsOneOf(currentur, "", general->ur) && IsOneOf(currentpro, "", general->pro);
    });
}

GeneralRecords GeneralsFor(const core::KWManager& state, std::string_view context, const ListTerms& terms) {
    // These two contexts have lists of their own in the store, which are returned whole, without
    // regard to the terms.
    if (context == "lianmengzhan") return state.lmzwjs;
    if (context == "baguafight") return state.baguawjs;
    if (IsOneOf(context, "xieli", "kwtaskfight")) return terms.given;
    return Filtered(state.wujiangs, [&](const auto& general) { return BelongsIn(context, *general, terms); });
}

std::optional<Troops> Troops::Read(std::string_view record) {
    if (record.empty()) return std::nullopt;
    const Fields fields(record, ':');
    Troops troops;
    // Field 0, the id, is skipped: "7:80:60:100" gives ceiling 80, current 60 and full 100. A
    // fifth field, as in "7:80:60:100:3", sets the action points to 3; without it they stay unset.
    fields.ReadFrom(1, troops.ceiling, troops.current, troops.full);
    if (fields.Has(4)) troops.actionPoints = fields.Int(4);
    return troops;
}

}  // namespace kw::generals
