/*
 * Picks a general's calling, cloth, hat and beard from the name and profession. A few names have a
 * fixed look; the others are spread over the tables by a hash, so nothing needs to be stored for a
 * general to look the same each time. The costume refers to a row of kCallings, which lives as
 * long as the program.
 */
#include "ui/art/costume.h"

#include <array>

#include "base/lookup.h"
#include "base/text.h"
#include "ui/art/palette.h"

namespace kw::ui::art {
namespace {

constexpr std::array kCallings{
    Calling{"剑", "figure/arm-sword", theme::kSwordBadge, kRed},
    Calling{"枪", "figure/arm-spear", theme::kSpearBadge, kYellow},
    Calling{"骑", "figure/arm-spear", theme::kHorseBadge, kBlue},
    Calling{.name = "弓", .arm = "figure/arm-bow", .badge = theme::kBowBadge, .portraitTint = kGrey, .swings = false},
    Calling{
        .name = "策", .arm = "figure/arm-fan", .badge = theme::kScholarBadge, .portraitTint = {1, 0, 1}, .robed = true},
};

// Looks hold indices into these tables, and the hash is reduced by their lengths, so adding or
// reordering entries changes how generals look.
constexpr std::array kHats{"figure/hat0", "figure/hat1", "figure/hat2", "figure/hat3"};
constexpr std::array kBeards{"", "figure/beard1", "figure/beard2"};
constexpr std::array kLadies{"貂蝉", "大乔", "小乔", "孙尚香", "蔡文姬", "女娲"};

struct Look {
    std::string_view name;
    std::size_t cloth, hat, beard;
};
constexpr std::array kFamousLooks{Look{"关羽", 1, 3, 2}, Look{"赵云", 5, 0, 0}, Look{"吕布", 0, 2, 0}};

Look LookOf(std::string_view name) {
    if (const Look* famous = FindRow(kFamousLooks, &Look::name, name)) return *famous;
    const std::uint32_t hash = Fnv1a(name);
    // The shifts keep hat and beard from simply following the cloth. A hash of 100 gives hat 12 %
    // 4 = 0 and beard 3 % 3 = 0.
    return {name, hash % kCloths.size(), (hash >> 3) % kHats.size(), (hash >> 5) % kBeards.size()};
}

// A known profession wins, then the first calling whose character occurs in the name, then the
// hash.
const Calling& CallingOf(std::string_view name, std::string_view profession) {
    if (const Calling* given = FindCalling(profession)) return *given;
    for (const Calling& calling : kCallings) {
        if (Contains(name, calling.name)) return calling;
    }
    return kCallings[(Fnv1a(name) >> 8) % kCallings.size()];
}

}  // namespace

const Calling* FindCalling(std::string_view profession) { return FindRow(kCallings, &Calling::name, profession); }

Costume::Costume(std::string_view name, std::string_view profession) : calling(CallingOf(name, profession)) {
    const Look look = LookOf(name);
    cloth = kCloths[look.cloth];
    // Leaves before the beard is set, so it stays empty; the cloth is chosen as for anyone else.
    if (IsIn(name, kLadies)) {
        hat = "figure/hat-lady";
        return;
    }
    // The scholar's hat replaces even the hat of a fixed look, while cloth and beard remain.
    hat = calling.robed ? "figure/hat-scholar" : kHats[look.hat];
    beard = kBeards[look.beard];
}

}  // namespace kw::ui::art
