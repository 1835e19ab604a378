/*
 * Parses the conquest's text records and looks things up in them. ConquestStatus splits its text
 * on '|', fills its figures from the first part by position, and reads the other two parts into
 * lists; the item lookups then search the parsed list by name. FindGrade stands apart and consults
 * only a constant table.
 */
#include "campaigns/conquest/conquest_status.h"

#include "base/lookup.h"

namespace kw::campaigns {
namespace {

struct GradedFinds {
    std::string_view grade, names;
};

constexpr GradedFinds kFinds[] = {
    {"R", "精铁,橡木,皮革,兵法点"},
    {"SR", "玄铁,乌木,花纹钢,精金,刚玉,天蚕丝,兵法点x5"},
    {"SSR", "青龙偃月刀图纸,方天画戟图纸,青缸剑图纸"},
    {"SR", "兵法书*突袭,兵法书*固守,兵法书*极略,兵法书*识破,兵法书*冲锋,兵法书*压制"},
    {"SSR", "兵法书*洞察,兵法书*谨慎,兵法书*不惑,兵法书*看破"},
    {"SP", "兵法书*先机,兵法书*鬼谋,兵法书*神算,兵法书*围攻,兵法书*八阵"},
    {"SP", "兵法书*破阵,兵法书*仁德,兵法书*霸主,兵法书*英明"},
};

}  // namespace

ShangluoItem::ShangluoItem(std::string_view info) { Fields(info, ',').ReadFrom(0, name, desc, num, type, nummax); }

ExplorationOffer::ExplorationOffer(std::string_view info) { Fields(info, ',').ReadFrom(0, name, grade, price); }

ConquestStatus::ConquestStatus(std::string_view info) {
    const Fields parts(info, '|');
    // Figures go by position: 0 to 5 are text, 6 to 11 the recruiting numbers and flags, 12 and 13
    // the rate and the salary. One inserted midway shifts all that follow it.
    const Fields figures = parts.Cut(0, '_');
    figures.ReadFrom(0, title, territories, territoryLimit, power, grain, grainLimit);
    figures.ReadFrom(6, shangluozhengbingnum, shangluorestnum, iszhengbing, isresting, zhengbingtime, resttime);
    figures.ReadFrom(12, zhengbingbilinum, fenglu);
    items = ReadRecords<ShangluoItem>(parts.View(1), '_');
    tansuos = ReadRecords<ExplorationOffer>(parts.View(2), '_');
}

std::shared_ptr<ShangluoItem> ConquestStatus::GetShangluoItem(std::string_view name) const {
    return FindRecord(items, &ShangluoItem::name, name);
}

int ConquestStatus::GetShangluoItemNum(std::string_view name) const {
    const auto item = GetShangluoItem(name);
    return item ? item->num : 0;
}

std::string_view FindGrade(std::string_view find) {
    // Names are compared whole, so "兵法点" gives R while "兵法点x5" gives SR.
    for (const auto& [grade, names] : kFinds) {
        if (IsIn(find, Fields(names, ','))) return grade;
    }
    return "";
}

}  // namespace kw::campaigns
