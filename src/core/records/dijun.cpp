/*
 * Parses a host, taking one general from each field after the third, and writes only the generals
 * back.
 */
#include "core/records/dijun.h"

namespace kw::core {

Dijun::Dijun(std::string_view text) {
    const Fields fields(text, '_');
    id = fields.Int(0);
    dia = fields.Text(1);
    dia2 = fields.Text(2);
    for (int index = 3; index < fields.Count(); ++index) {
        enemys.push_back(std::make_shared<ZhandouWujiang>(fields.View(index)));
    }
}

std::string Dijun::GetName() const { return enemys.empty() ? "" : enemys.front()->name; }

// Without generals even the leading '_' is left out.
std::string Dijun::ToStr() const { return enemys.empty() ? "" : "_" + UnitsToString(enemys); }

}  // namespace kw::core
