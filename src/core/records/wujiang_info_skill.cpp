#include "core/records/wujiang_info_skill.h"

#include <algorithm>

#include "base/fields.h"
#include "base/lookup.h"
#include "core/records/wujiang.h"

namespace kw::core {
namespace {

/// The catalogue's text with the level in place of its second element.
std::string WithLevel(std::string text, std::string_view level) {
    const auto nameEnd = text.find('=');
    if (nameEnd == text.npos) return text;
    const auto levelEnd = std::min(text.find('=', nameEnd + 1), text.size());
    text.replace(nameEnd + 1, levelEnd - nameEnd - 1, level);
    return text;
}

template <class LevelOf>
void Merge(const WujiangInfoSkill& row, Wujiang& general, LevelOf levelOf) {
    general.skill1 = WithLevel(row.skill1, levelOf(general.skill1));
    general.skill3 = WithLevel(row.skill3, levelOf(general.skill3));
    if (general.zhenying.empty()) return;
    general.skill2 = WithLevel(row.skill2, levelOf(general.skill2));
    general.skillsp = WithLevel(row.skillsp, levelOf(general.skillsp));
}

}  // namespace

WujiangInfoSkill::WujiangInfoSkill(std::string_view row) {
    Fields(row, ',').ReadFrom(0, wujiangid, skill1, skill2, skill3, skillsp);
}

void WujiangInfoSkill::GetWujiangByWujiang(Wujiang& general) const { Merge(*this, general, std::identity()); }

void WujiangInfoSkill::GetZjWujiangByWujiang(Wujiang& general) const {
    // A skill that the general did not have before starts at its first level.
    Merge(*this, general, [](const std::string& skill) { return ElementOr(Split(skill, '='), 1, "1"); });
}

}  // namespace kw::core
