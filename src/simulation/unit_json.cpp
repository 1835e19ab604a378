/*
 * Turns a battle unit into JSON text: the macros list the record fields to write, with buffs and
 * skills as nested objects, and ToString dumps the record part of the unit on one line.
 */
#include <nlohmann/json.hpp>

#include "simulation/unit.h"

namespace kw::core {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Buff, type, str, time, icon, iscannoqusan, desc)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ZhandouSkill, skillname, type, smalltype, needcp, dmg, desc, needcd, nowcd)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ZhandouWujiang, id, teamcode, poscode, atbar, status, buffs, name, isJuexing, str,
                                   def, hp, hpmaxnow, hpnow, spd, crt, crtd, hit, resist, jianghun, skill1, skill2,
                                   skill3, skillsp, pro, zhenying, jianghuntexiao, zhuanjingtexiao, cp, isJiuzhu,
                                   qinglongnum, hunshennum, iszhenlong, isboss, icon)

}  // namespace kw::core

namespace kw::simulation {

std::string Unit::ToString() const {
    const nlohmann::json object = static_cast<const ZhandouWujiang&>(*this);
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kw::simulation
