/*
 * Reads and writes armies as nested text, with a separator for each level: '|' within an army, '.'
 * between teams, '_' within a team, ',' between men and '=' within a man. An army and its cell
 * point at each other; `ChangeNode` keeps both ends and the position in step.
 */
#include "maps/warchess/rules/zhanqi_army.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/wujiang.h"
#include "maps/warchess/rules/record_lists.h"
#include "maps/warchess/rules/zhanqi_map.h"

namespace kw::maps {
namespace {

constexpr int kAdvantage = 30;

using Matchup = std::pair<std::string_view, std::string_view>;
constexpr Matchup kBeats[] = {{"剑", "枪"}, {"枪", "骑"}, {"骑", "剑"}, {"弓", "策"}};

}  // namespace

int Getkzxs(std::string_view pro, std::string_view against) {
    // The first three pairs form a circle and the last stands alone: "剑" against "枪" gives 30, "枪"
    // against "剑" gives -30, and "剑" against "弓" gives 0.
    if (IsIn(Matchup{pro, against}, kBeats)) return kAdvantage;
    return IsIn(Matchup{against, pro}, kBeats) ? -kAdvantage : 0;
}

ZhanqiMan::ZhanqiMan(std::string_view info) {
    Fields(info, '=').ReadFrom(0, name, icon, pro, id, zhanli, hp, hpmaxnow, hpnow);
}

std::string ZhanqiMan::ToStr() const {
    return fmt::format("{}={}={}={}={}={}={}={}", name, icon, pro, id, zhanli, hp, hpmaxnow, hpnow);
}

std::string ZhanqiMan::GetIcon() const {
    return core::Wujiang::GetWJIcons(GetIconOrName(), pro, icon.empty() || !core::Wujiang::IssSp(icon));
}

ZhanqiTeam::ZhanqiTeam(std::string_view info) {
    const Fields fields(info, '_');
    fields.ReadFrom(0, id, move, range, shiqi, zhanli);
    mans = ReadValues<ZhanqiMan>(fields.View(5), ',');
    texiao = fields.Text(6);
}

std::string ZhanqiTeam::ToStr() const {
    return fmt::format("{}_{}_{}_{}_{}_{}_{}", id, move, range, shiqi, zhanli, JoinRecords(mans, ','), texiao);
}

float ZhanqiTeam::Strength() const {
    float sum = 0;
    for (const ZhanqiMan& man : mans) sum += Ratio(man.hpmaxnow, man.hp);
    // The divisor is fixed, so a short line counts as weakened: two men at full ceiling give 2 /
    // 3, which `MoraleText` cuts to "66%".
    return sum / kMenInLine;
}

std::string ZhanqiTeam::MoraleText() const { return fmt::format("{}%", Truncate(Strength() * 100)); }

std::string ZhanqiTeam::LineUpText() const {
    return Join(mans | std::views::take(kMenInLine) | std::views::transform(&ZhanqiMan::name), " ");
}

ZhanqiArmy::ZhanqiArmy(std::string_view info, ZhanqiMap& map) {
    const Fields fields(info, '|');
    fields.ReadFrom(0, idcode, pos.x, pos.y, teamcode, iscanaction, pro, aitype, issp);
    teams = ReadValues<ZhanqiTeam>(fields.View(8), '.');
    // The leader's profession replaces the one just read from the text, so the first team must
    // have a man by now.
    pro = Leader().pro;
    node = &map.At(pos);
}

std::string ZhanqiArmy::ToStr() const {
    return fmt::format("{}|{}|{}|{}|{:d}|{}|{}|{:d}|{}", idcode, pos.x, pos.y, teamcode, iscanaction, pro, aitype, issp,
                       JoinRecords(teams, '.'));
}

void ZhanqiArmy::ChangeNode(ZhanqiNode& cell) {
    // Another army may have stepped onto the old cell already.
    if (node->army == this) node->army = nullptr;
    node = &cell;
    // Two armies can swap cells in two calls: the first takes over the second's cell, and the
    // second then leaves that cell alone because it no longer names it.
    cell.army = this;
    pos = cell.pos;
}

void ZhanqiArmy::UpdateStatus(const ZhanqiArmy& newer) {
    teams = newer.teams;
    teamcode = newer.teamcode;
    iscanaction = newer.iscanaction;
    aitype = newer.aitype;
    pro = newer.pro;
}

}  // namespace kw::maps
