/*
 * Chooses souls for a general by score, without touching any state. ChooseSouls first looks for a
 * set that the free souls can complete, then goes through the slots and lets BestFor take the
 * highest GetPingfen for each. SoulWeights, read from a text, supplies the weight of each stat and
 * the favoured set.
 */
#include "generals/souls/one_click_rules.h"

#include <algorithm>

#include "base/lookup.h"
#include "core/records/jianghun.h"
#include "core/records/wujiang.h"

namespace kw::generals {
namespace {

using core::Jianghun;
using core::Wujiang;

struct ScoredStat {
    std::string_view stat;
    /// In tenths.
    int factor;
};

// Paired by index with SoulWeights::stats, so both must keep the same order.
constexpr ScoredStat kScoredStats[] = {{"str", 10},  {"def", 20},   {"hp", 1},   {"spd", 200},
                                       {"crt", 200}, {"crtd", 150}, {"hit", 100}};
/// The sets that are completed whenever the free souls allow it, best first.
constexpr std::string_view kForcedSets[] = {"白虎", "冢虎", "盘古", "应龙", "贪狼", "共工"};
constexpr int kSetPieces = 4;
// The text holds eight weights, fields 0 to 7, of which only the first seven are read; the set's
// name follows them.
constexpr int kSetField = 8;
constexpr int kPointsPerStar = 1000;
using SlotOrder = std::array<int, Wujiang::kSoulSlots>;
// The forced order leaves slots 6 and 2 to the end, so the four set pieces come from the other
// slots where possible.
constexpr SlotOrder kPlainOrder{1, 2, 3, 4, 5, 6}, kForcedOrder{1, 3, 5, 4, 6, 2};

// Counts slots rather than souls: three free pieces for slot 1 count once. Worn pieces do not
// count, not even the general's own.
bool CanComplete(std::string_view set, const SoulRecords& bag) {
    const auto hasFreeSoul = [&](int slot) {
        return std::ranges::any_of(
            bag, [&](const auto& soul) { return soul->pos == slot && soul->equipid.empty() && soul->type == set; });
    };
    return std::ranges::count_if(kPlainOrder, hasFreeSoul) >= kSetPieces;
}

std::shared_ptr<Jianghun> BestFor(int slot, const Wujiang& general, const SoulRecords& bag, const SoulWeights& weights,
                                  bool onlyOfTheSet) {
    std::shared_ptr<Jianghun> best;
    // Only a score above 0 is accepted, and of equal scores the earlier soul in the bag wins.
    int bestScore = 0;
    for (const auto& soul : bag) {
        // Souls worn by other generals are never taken.
        if (soul->pos != slot || !IsOneOf(soul->equipid, "", general.id)) continue;
        if (onlyOfTheSet && soul->type != weights.set) continue;
        if (const int score = GetPingfen(general, *soul, weights); score > bestScore) {
            bestScore = score;
            best = soul;
        }
    }
    return best;
}

}  // namespace

SoulWeights::SoulWeights(std::string_view text) {
    const Fields fields(text, '=');
    for (int i = 0; i < std::ssize(stats); ++i) stats[i] = fields.Int(i);
    set = fields.Text(kSetField);
}

std::map<int, std::string> ReadWeightTexts(std::string_view list) {
    std::map<int, std::string> texts;
    for (const std::string& entry : SplitNonEmpty(list, '|')) {
        const Fields fields(entry, '_');
        // For a repeated id the first entry stays: "3_a|3_b" gives "a" for 3.
        texts.emplace(fields.Int(0), fields.View(1));
    }
    return texts;
}

// With weight 5, a gain of 100 in "str" gives 100 * 5 * 10 / 10 = 500. The favoured set doubles
// that to 1000, five stars add 5000, and a main attribute of attack or speed turns 6000 into
// 31000. The stars come after the doubling, so the set does not double them.
int GetPingfen(const Wujiang& general, const Jianghun& soul, const SoulWeights& weights) {
    int score = 0;
    for (std::size_t i = 0; i < weights.stats.size(); ++i) {
        score += soul.GetPropointByType(kScoredStats[i].stat, general) * weights.stats[i] * kScoredStats[i].factor / 10;
    }
    if (soul.type == weights.set) score *= 2;
    score += kPointsPerStar * soul.star;
    return IsOneOf(soul.mpro, "攻击", "速度") ? score * 5 + 1000 : score;
}

SoulRecords ChooseSouls(const Wujiang& general, const SoulRecords& bag, SoulWeights weights) {
    const auto* set = std::ranges::find_if(kForcedSets, [&](auto each) { return CanComplete(each, bag); });
    const bool forced = set != std::end(kForcedSets);
    // The forced set replaces the general's favourite, so it also earns the doubled score. The
    // weights are passed by value, so the caller's stay as they were.
    if (forced) weights.set = *set;

    SoulRecords chosen;
    for (const int slot : forced ? kForcedOrder : kPlainOrder) {
        // Once four pieces are chosen, the remaining slots are open to every set.
        const bool needsPiece = forced && std::ranges::count(chosen, weights.set, &Jianghun::type) < kSetPieces;
        auto best = needsPiece ? BestFor(slot, general, bag, weights, true) : nullptr;
        if (!best) best = BestFor(slot, general, bag, weights, false);
        // A slot without a candidate is skipped, so the result may be shorter than six and its
        // positions do not match the slots.
        if (best) chosen.push_back(std::move(best));
    }
    return chosen;
}

}  // namespace kw::generals
