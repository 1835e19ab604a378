/*
 * Decides from an item's name, id and count which bag view lists it, whether it takes room, where
 * it is sorted, how it is described and what can be done with it. Small name tests are combined
 * into these rules, some on the whole name and some only on the part before '*'. Nothing is
 * remembered between calls: each answer comes from the item, state or effect catalogue passed in.
 * A new kind of item may therefore need a place in several tests, since views, capacity and action
 * are decided apart.
 */
#include "city/bag/bag_rules.h"

#include <tuple>

#include "base/exchange_sort.h"
#include "base/filtered.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/state/kw_manager.h"

namespace kw::city {
namespace {

using core::MapDaoju;

// Matched on the whole name. A name in this list is shown in the general view while held, is kept
// out of the quest view and takes no room in UsedCapacity.
constexpr std::string_view kMaterials[] = {
    "金碎片", "银碎片", "精铁",   "皮革",   "橡木",   "玄铁",   "乌木", "花纹钢", "精金", "刚玉",  "天蚕丝", "强击",
    "会心",   "骁勇",   "背水",   "奇策",   "神射",   "斩将",   "破阵", "坚守",   "虎将", "能臣",  "贤士",   "谨慎",
    "远见",   "守护",   "鼓舞",   "剑魂",   "枪绝",   "骑士",   "反策", "神医",   "赤兔", "统帅",  "霸者",   "神火",
    "女娲石", "魔血",   "鸿蒙气", "黄鬃马", "大宛马", "汗血马", "绝影", "的卢",   "虎符", "封印卷"};

constexpr std::string_view kTreasureMap = "藏宝图", kFineTreasureMap = "高级藏宝图";
/// The generals after this catalogue id are the special ones.
constexpr int kLastOrdinaryGeneral = 81;

std::string_view KindOf(std::string_view name) { return Before(name, '*'); }
bool IsMaterial(const MapDaoju& item) { return IsIn(item.name, kMaterials); }
bool IsBoost(std::string_view name) { return IsOneOf(name, "双倍经验", "将魂加成"); }
bool IsSoulFragment(const MapDaoju& item) { return IsOneOf(KindOf(item.name), "王魄", "将魄", "帝魄"); }

/// These are listed only while some are held, and take no room.
bool IsWeightless(const MapDaoju& item) {
    return IsBoost(item.name) || IsSoulFragment(item) || IsOneOf(KindOf(item.name), "魂玉", "玉", "璧") ||
           item.name == "王魂点";
}

bool IsInGeneralView(const MapDaoju& item) {
    // A map item that takes room stays listed even at a count of 0. A weightless one disappears at
    // 0, and an item that is not from a map needs both a count and one of the three kinds below.
    if (IsMapItem(item)) return item.num > 0 || !IsWeightless(item);
    return item.num > 0 && (IsMaterial(item) || IsBoost(item.name) || IsSoulFragment(item));
}

bool IsQuestItem(const MapDaoju& item) {
    return IsMapItem(item) && !IsBoost(item.name) && !IsSoulFragment(item) && !IsMaterial(item) &&
           !IsOneOf(KindOf(item.name), "魂玉", "雷玉", "烈玉", "冰玉", "炎玉");
}

bool IsOther(const MapDaoju& item) {
    return IsSoulFragment(item) || IsOneOf(KindOf(item.name), "帅印", kAmulet) || item.name == "双倍经验" ||
           IsMaterial(item);
}

bool IsInView(const MapDaoju& item, BagView view, const core::EffectCatalogue& effects) {
    switch (view) {
        case BagView::General: return IsInGeneralView(item);
        case BagView::Jade: return item.num > 0 && KindOf(item.name) == "玉";
        case BagView::Bi: return item.num > 0 && KindOf(item.name) == "璧";
        case BagView::Quest: return IsQuestItem(item);
        case BagView::Effects: return item.num > 0 && effects.isTexiao(item.name);
        case BagView::Other: return item.num > 0 && IsOther(item);
    }
    // Reached only by a value that is none of the enumerators; such a view lists nothing.
    return false;
}

bool MapGoesFirst(const MapDaoju* later, const MapDaoju* earlier) {
    // True when the later item has to move ahead of the earlier one. Chapter decides first, then
    // x, then y, so (2, 1, 5) goes before (2, 3, 0). A null on either side gives false and leaves
    // the pair as it stands.
    return later && earlier &&
           std::tie(later->zhangjieid, later->x, later->y) < std::tie(earlier->zhangjieid, earlier->x, earlier->y);
}

}  // namespace

bool IsMapItem(const MapDaoju& item) { return item.id != "nomap"; }

void DaojuSort(Records<MapDaoju>& items) {
    using Item = const std::shared_ptr<MapDaoju>&;
    // The order of the passes matters: each rearranges what the one before it left, so the
    // treasure map passes have to follow the sort by key.
    ExchangeSort(items, [](Item item) { return IsMapItem(*item); });
    ExchangeSort(items, &MapDaoju::sortid, std::less<>());
    ExchangeSort(items, [](Item item) { return IsOneOf(item->name, kTreasureMap, kFineTreasureMap); });
    ExchangeSort(items, [](Item item) { return item->name == kFineTreasureMap; });
    // Everything but a plain treasure map is projected to null, which MapGoesFirst refuses, so
    // this pass compares plain maps only with one another.
    ExchangeSort(
        items, [](Item item) { return item->name == kTreasureMap ? item.get() : nullptr; }, MapGoesFirst);
}

Records<MapDaoju> ItemsInView(const core::KWManager& state, BagView view) {
    return Filtered(state.daojus, [&](const auto& item) { return IsInView(*item, view, state.effects); });
}

int UsedCapacity(const core::KWManager& state) {
    // Entries are counted, not pieces: a stack of 30 uses one place, and so does an entry whose
    // count is 0.
    const auto takesRoom = [](const auto& item) {
        return IsMapItem(*item) && !IsWeightless(*item) && !IsMaterial(*item);
    };
    return static_cast<int>(std::ranges::count_if(state.daojus, takesRoom));
}

ItemAction ActionOf(std::string_view name, const core::EffectCatalogue& effects) {
    // These names are compared whole. "帝魄" can be used, while "帝魄*剑" fails here and goes on to the
    // tests below.
    if (IsBoost(name) || IsSeal(name) || IsOneOf(name, kImperialSoul, kAmulet)) return ItemAction::Use;
    if (KindOf(name) == "玉" || IsOneOf(name, "大宛马", "汗血马", "的卢", "绝影")) return ItemAction::Sell;
    return effects.isTexiao(name) ? ItemAction::Forge : ItemAction::None;
}

std::string DescriptionOf(const MapDaoju& item, const core::EffectCatalogue& effects) {
    if (ActionOf(item.name, effects) == ItemAction::Forge) {
        const std::string info = effects.GetTexiaoinfo(item.name);
        const Fields parts(info, '_');
        // Parts 0 and 2 are shown and part 1 is skipped: "3_x_abc" reads "3号位特效。abc". With fewer
        // than three parts the item's own description is used.
        if (parts.Has(2)) return fmt::format("{}号位特效。{}", parts.View(0), parts.View(2));
    }
    return item.name == "银碎片" ? "将领开启传记后，可使用银碎片来挑战获取角色碎片。" : item.desc;
}

bool IsSeal(std::string_view name) { return IsOneOf(name, "帅印*普通", "帅印*特殊", "帅印*银"); }

Records<core::Wujiang> GeneralsOnOffer(std::string_view itemName, const core::KWManager& state) {
    return Filtered(state.wujiangtujians, [&](const auto& general) {
        // Only SSR generals get past this line. The ordinary seal then takes ids up to 81, the
        // special one takes 82 and above, and the silver one takes generals the player has.
        // Another name, such as the amulet's, is offered every SSR general.
        if (general->ur != "SSR") return false;
        if (itemName == "帅印*普通") return general->wujiangid <= kLastOrdinaryGeneral;
        if (itemName == "帅印*特殊") return general->wujiangid > kLastOrdinaryGeneral;
        return itemName != "帅印*银" || state.HasThisWujiang(std::to_string(general->wujiangid));
    });
}

}  // namespace kw::city
