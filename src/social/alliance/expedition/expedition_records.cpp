/*
 * Parses the expedition's server texts into records, splitting on a different sign at each depth
 * so that inner lists survive the outer split.
 */
#include "social/alliance/expedition/expedition_records.h"

#include "base/log.h"
#include "base/lookup.h"

namespace kw::social {

YuanzhengEquip::YuanzhengEquip(std::string_view text) {
    Fields(text, '_').ReadFrom(0, equipid, equipname, desc, lv, ur, type, needgold, dmg);
}

// Levels count from 1 and the parts from 0, so level 3 takes element 2.
std::string YuanzhengEquip::GetDescByLv(int level) const { return ElementOr(Split(desc, '='), level - 1); }

std::string YuanzhengEquip::LevelText() const { return lv == kTopLevel ? "lv.max" : fmt::format("lv.{}", lv); }

Yuanzheng::Yuanzheng(std::string_view text) {
    LogDebug("{}", text);
    const Fields fields(text, '|');
    fields.ReadFrom(0, shoplv, shopexp, gold, junliang, qianglv, qilv, jianlv, celv, gonglv);
    // Nine numbers precede these seven, which fill fields 9 to 15, so the lists begin at 16. A
    // member added in between would shift what follows.
    fields.ReadFrom(9, equipingmaxnum, cangkumaxnum, shoplvneedexp, islock, refreshneedgold, zhengbingbili,
                    junliangmax);
    shopequips = ReadRecords<YuanzhengEquip>(fields.View(16), ',');
    equipings = ReadRecords<YuanzhengEquip>(fields.View(17), ',');
    cangkuequips = ReadRecords<YuanzhengEquip>(fields.View(18), ',');
}

YuanzhengNode::YuanzhengNode(std::string_view text) {
    const Fields fields(text, '_');
    fields.ReadFrom(0, index, pian, zhang, status, ispiandiboss);
    enemys = SplitNonEmpty(fields.View(5), '=');
}

void YuanzhengNode::UpdateShow(const YuanzhengNode& other) {
    status = other.status;
    enemys = other.enemys;
}

ExpeditionEnemy::ExpeditionEnemy(std::string_view text) {
    const Fields fields(text, ',');
    fields.ReadFrom(0, name, troops, mostTroops, level);
    // The texts stay for display, while the same fields read as numbers give the share: 300 of
    // 1200 is 0.25.
    share = Ratio(fields.Float(1), fields.Float(2));
}

}  // namespace kw::social
