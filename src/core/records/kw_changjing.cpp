/*
 * Fills a scene's own fields from its text; the parent link and child lists stay empty here.
 */
#include "core/records/kw_changjing.h"

namespace kw::core {

KWChangjing::KWChangjing(std::string_view text) {
    const Fields fields(text, ',');
    id = fields.Int(0);
    name = fields.Text(1);
    type = fields.Text(2);
    isnpcchangjing = fields.View(3) == "1";
    lastchangjingid = fields.Int(4);
    desc = fields.Text(5);
}

}  // namespace kw::core
