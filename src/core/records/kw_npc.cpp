/*
 * Reads a scene character and derives its dialogue, badge and favour word from the stored fields.
 * Nothing is cached, so a changed status or haogan counts at the next call.
 */
#include "core/records/kw_npc.h"

#include <algorithm>
#include <array>

#include "base/fields.h"
#include "base/text.h"

namespace kw::core {
namespace {

struct Favour {
    int least;
    std::string_view level;
};

// Must stay in falling order, because FavourLevel takes the first row reached: 85 misses 100 and
// 90 and gives "尊敬".
constexpr auto kFavours =
    std::to_array<Favour>({{100, "崇拜"}, {90, "崇敬"}, {80, "尊敬"}, {60, "友善"}, {30, "中立"}});

// Compares the whole text before '_', so status 1 does not match "10_5_1".
bool AppliesTo(std::string_view entry, int status) { return Before(entry, '_') == std::to_string(status); }

}  // namespace

KWNPC::KWNPC(std::string_view text) {
    const Fields fields(text, ',');
    id = fields.Int(0);
    name = fields.Text(1);
    status = fields.Int(2);
    isman = fields.View(3) == "1";
    taskstatus = fields.Int(4);
    icon = fields.Text(5);
    posnum = fields.Int(6);
    statuschange = fields.Text(7);
    haogan = fields.Int(8);
    aihao = fields.Text(9);
    qiecuoinfo = fields.Text(10);
}

// The first matching entry wins: status 2 in "1_10_0=2_11_1" gives 11.
int KWNPC::GetDiaNum() const {
    for (const std::string_view entry : Fields(statuschange, '=')) {
        if (AppliesTo(entry, status)) return Fields(entry, '_').Int(1);
    }
    return 0;
}

bool KWNPC::HasTanhao() const {
    return std::ranges::any_of(Fields(statuschange, '='), [this](std::string_view entry) {
        return AppliesTo(entry, status) && Fields(entry, '_').View(2) == "1";
    });
}

std::string_view KWNPC::FavourLevel() const {
    for (const Favour& favour : kFavours) {
        if (haogan >= favour.least) return favour.level;
    }
    return "冷淡";
}

}  // namespace kw::core
