/*
 * Reads one map place from its '#'-separated text, with a host for each filled item at the end.
 */
#include "core/records/node.h"

namespace kw::core {

Node::Node(std::string_view text) {
    const Fields fields(text, '#');
    name = fields.Text(0);
    type = fields.Text(1);
    x = fields.Int(2);
    y = fields.Int(3);
    desc = fields.Text(4);
    istansuo = fields.View(5) == "1";
    status = fields.Text(6);
    naijiu = fields.Int(7);
    naijiunow = fields.Int(8);
    dia = fields.Text(9);
    item = fields.Text(10);
    // Items 0 to 10 describe the place itself. Empty items after them are skipped, so they add no
    // blank host.
    for (int index = 11; index < fields.Count(); ++index) {
        if (!fields.View(index).empty()) enemylist->push_back(std::make_shared<Dijun>(fields.View(index)));
    }
}

}  // namespace kw::core
