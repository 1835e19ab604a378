/*
 * Reads seven comma fields in order: the type, three numbers for youxianfuzhus and three texts for
 * jihuoshunxu.
 */
#include "core/records/kw_zidong_celue.h"

#include "base/fields.h"

namespace kw::core {

KWZidongCelue::KWZidongCelue(std::string_view info) {
    const Fields fields(info, ',');
    type = fields.Text(0);
    youxianfuzhus = {fields.Int(1), fields.Int(2), fields.Int(3)};
    jihuoshunxu = {fields.Text(4), fields.Text(5), fields.Text(6)};
}

}  // namespace kw::core
