/*
 * Reads a treasure floor and its chests from nested text.
 */
#include "core/records/user_hanshi_baozang.h"

namespace kw::core {

HanshiBaozang::HanshiBaozang(std::string_view info) { Fields(info, '_').ReadFrom(0, index, type, neirong); }

UserHanshiBaozang::UserHanshiBaozang(std::string_view info) {
    const Fields fields(info, '|');
    fields.ReadFrom(0, ceng, desc, dajiang);
    // Item 3 holds all chests: ',' parts them, and '_' parts the fields within each.
    for (const std::string_view chest : fields.Cut(3, ',')) baozangs.push_back(std::make_shared<HanshiBaozang>(chest));
}

}  // namespace kw::core
