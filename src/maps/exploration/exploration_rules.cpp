/*
 * Answers small questions about the map without keeping any state: which way a press points, what
 * kind of place a node is, how a dialogue text splits, how many log lines give way and how the bag
 * is ordered. Only DaojuSort changes what it is given.
 */
#include "maps/exploration/exploration_rules.h"

#include <numbers>

#include "base/exchange_sort.h"
#include "base/lookup.h"
#include "core/records/map_daoju.h"
#include "core/records/team.h"
#include "core/state/kw_manager.h"

namespace kw::maps {
namespace {

constexpr int kLogLines = 7;
constexpr std::string_view kTreasureMap = "藏宝图", kAdvancedMap = "高级藏宝图";

// Orders plain treasure maps alone; a pair with anything else in it is left undecided. That is no
// strict weak ordering, so std::sort could not take it.
bool LiesBefore(const core::MapDaoju* one, const core::MapDaoju* other) {
    return one->name == kTreasureMap && other->name == kTreasureMap &&
           std::tie(one->zhangjieid, one->x, one->y) < std::tie(other->zhangjieid, other->x, other->y);
}

}  // namespace

// Each quadrant stands for one step: (40, -10) gives up and (40, 10) right. An offset of exactly
// (0, 0) falls through to down.
const Heading& HeadingOf(ui::Point offset) {
    const auto& [up, right, down, left] = kHeadings;
    if (offset.x > 0) return offset.y < 0 ? up : right;
    return offset.y < 0 ? left : down;
}

int Distance(const core::Node& node, core::MapCell cell) {
    return std::abs(node.x - cell.x) + std::abs(node.y - cell.y);
}

float GetXuanzhuan(ui::Point d) {
    // atan2 gives -180 to 180 degrees, so the lower half is shifted: (0, -1) turns from -90 into
    // 270.
    const float degrees = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

bool IsRestingPlace(const core::Node& node) { return IsOneOf(node.type, "营寨", "城池"); }

bool IsWalkable(const core::Node& node) { return !IsOneOf(node.type, "山地", "江河"); }

bool IsVillage(const core::Node& node) { return IsOneOf(node.type, "村庄", "被拯救的村庄", "废弃村庄"); }

bool Leads(const core::KWManager& state) { return !state.currenTeam || state.currenTeam->teamleaderUid == state.id; }

std::vector<DialogueLine> ReadDialogue(std::string_view text) {
    std::vector<DialogueLine> lines;
    for (const std::string& line : SplitNonEmpty(text, ';')) {
        const Fields pieces(line, ':');
        lines.push_back(pieces.Has(1) ? DialogueLine{pieces.Text(0), pieces.Text(1)} : DialogueLine{"", line});
    }
    return lines;
}

// Nothing goes before the last line of the batch. With 12 lines held and a batch of 3, `atOnce` is
// min(9, 7) = 7, and one round leaves 5. The check for less than 1 also keeps the loop from
// running forever.
int LinesToDrop(int held, int ind, int max) {
    const int atOnce = std::min(held - max, kLogLines);
    if (ind < max || atOnce < 1) return 0;
    int dropped = 0;
    while (held - dropped >= kLogLines) dropped += atOnce;
    return dropped;
}

bool IsTreasureMap(const core::MapDaoju& item) { return IsOneOf(item.name, kTreasureMap, kAdvancedMap); }

void DaojuSort(Records<core::MapDaoju>& items) {
    using Item = std::shared_ptr<core::MapDaoju>;
    ExchangeSort(items, [](const Item& item) { return IsTreasureMap(*item); });
    ExchangeSort(items, [](const Item& item) { return item->name == kAdvancedMap; });
    // Place comes last, once the passes above have dealt with the kinds of item.
    ExchangeSort(
        items, [](const Item& item) { return item.get(); }, LiesBefore);
}

}  // namespace kw::maps
