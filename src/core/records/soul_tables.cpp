/*
 * Looks up soul sets by type and sorts special effects into tiers, using the constant tables of
 * the header.
 */
#include "core/records/soul_tables.h"

#include "base/lookup.h"
#include "base/text.h"

namespace kw::core {
namespace {

const SoulSet* FindSet(std::string_view type) { return FindRow(jianghuninfos, &SoulSet::type, type); }

}  // namespace

int GetJianghunTypeNum(std::string_view type) {
    const SoulSet* set = FindSet(type);
    // The row's distance from the start of the table is its place. The first set also gives 0, so
    // 0 alone does not prove a type unknown.
    return set ? static_cast<int>(set - jianghuninfos.data()) : 0;
}

std::string Get2jiantao(std::string_view type) {
    const SoulSet* set = FindSet(type);
    return set ? std::to_string(set->pieces) : "";
}

std::string Get4jiantao(std::string_view type) {
    const SoulSet* set = FindSet(type);
    return set ? std::string(set->bonus) : "";
}

bool IsTexiao1(std::string_view name) {
    std::string effect(name);
    // Takes off the blank and level marks, so "会心Lv2" is looked up as "会心".
    for (const std::string_view mark : {"原胚*", "Lv1", "Lv2", "Lv3"}) effect = ReplaceAll(effect, mark, "");
    return IsIn(effect, jhtexiao1);
}

}  // namespace kw::core
