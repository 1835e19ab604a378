/*
 * Reads a battle skill from '+' fields in either of two layouts and writes it back in one of them.
 * The first three fields are common to both; after them the layouts differ, so the form has to be
 * settled before field 3 is read.
 */
#include "core/records/zhandou_skill.h"

#include <fmt/format.h>

#include "base/fields.h"

namespace kw::core {
namespace {

// A step is never a bare number, so the seventh field tells the two forms apart.
bool IsSimulationForm(const Fields& fields) { return fields.Count() == 7 && TryParseInt(fields.View(6)); }

}  // namespace

ZhandouSkill::ZhandouSkill(std::string_view info, bool isusenowcd) {
    if (info.empty()) return;
    const Fields fields(info, '+');
    skillname = fields.Text(0);
    type = fields.Text(1);
    smalltype = fields.Text(2);
    if (IsSimulationForm(fields)) {
        needcp = fields.Int(3);
        dmg = fields.Int(4);
        desc = fields.Text(5);
        needcd = fields.Int(6);
        return;
    }
    desc = fields.Text(3);
    needcd = fields.Int(4);
    // The running cooldown is taken only when the caller asks for it; otherwise `nowcd` is left as
    // it was.
    if (isusenowcd && fields.Has(5)) nowcd = fields.Int(5);
    if (fields.Has(6) && !fields.View(6).empty()) {
        for (const std::string_view step : fields.Cut(6, '.')) attacks.emplace_back(step);
    }
}

std::string ZhandouSkill::SkillToString() const {
    if (needcp != 0 || dmg != 0) {
        return fmt::format("{}+{}+{}+{}+{}+{}+{}", skillname, type, smalltype, needcp, dmg, desc, needcd);
    }
    // The attack steps are not written, so this text ends at its sixth field.
    return fmt::format("{}+{}+{}+{}+{}+{}", skillname, type, smalltype, desc, needcd, nowcd);
}

}  // namespace kw::core
