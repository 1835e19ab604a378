/*
 * Builds a ready combat unit from a team, a position and optional texts. The strength, troops and
 * critical values are fixed, the speed comes from the position, and each empty text is replaced
 * before it is parsed.
 */
#include "simulation/stock_unit.h"

#include "base/lookup.h"

namespace kw::simulation {
namespace {

struct Speed {
    int poscode;
    int spd;
};

constexpr Speed kSpeeds[] = {{2, 275}, {3, 180}, {4, 225}, {7, 295}, {8, 190}, {9, 185}};

int StockSpeed(int teamcode, int poscode) {
    // A listed position decides alone. The team matters only for the rest: position 3 gives 180 in
    // either team, position 1 gives 230 or 240.
    if (const Speed* row = FindRow(kSpeeds, &Speed::poscode, poscode)) return row->spd;
    return teamcode == core::ZhandouWujiang::kFirstEnemyTeam ? 230 : 240;
}

// The result views one of the arguments, so it must be used while that text lives.
std::string_view Or(std::string_view text, std::string_view stock) { return text.empty() ? stock : text; }

}  // namespace

core::ZhandouWujiang StockUnit(int teamcode, int poscode, std::string_view name, std::string_view jianghun,
                               std::string_view skill1, std::string_view skill2, std::string_view skill3,
                               std::string_view skillsp) {
    core::ZhandouWujiang unit;
    unit.teamcode = teamcode;
    unit.poscode = poscode;
    unit.status = "normal";
    unit.name = Or(name, "孙权");
    unit.isJuexing = 1;
    unit.str = 1000;
    unit.hp = unit.hpmaxnow = unit.hpnow = 10000;
    unit.spd = StockSpeed(teamcode, poscode);
    unit.crt = 50;
    unit.crtd = 150;
    unit.jianghun = Or(jianghun, "伏羲");
    // A given text goes through the same constructor as the stock one, so it needs the same layout
    // with fields joined by plus signs.
    unit.skill1 = core::ZhandouSkill(Or(skill1, "猛击+dantidmg+1duan+0+100+对单体目标造成攻击100%的伤害+0"));
    unit.skill2 = core::ZhandouSkill(Or(skill2, "治疗+huifu+danti+1+20+回复单体目标最大兵力40%兵力+0"));
    unit.skill3 = core::ZhandouSkill(Or(skill3, "三连斩+dantidmg+3duan+0+80+连续三次打击+0"));
    unit.skillsp = core::ZhandouSkill(Or(skillsp, "鬼哭神嚎+aoedmg+3duan+0+50+对敌方全体造成50%伤害+0"));
    return unit;
}

}  // namespace kw::simulation
