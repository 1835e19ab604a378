/*
 * Fills a guide task from its ',' fields by position, passing over field 7; only the exact text
 * "1" marks it as seen.
 */
#include "core/records/yindao_task.h"

#include "base/fields.h"

namespace kw::core {

YindaoTask::YindaoTask(std::string_view text) {
    const Fields fields(text, ',');
    id = fields.Text(0);
    name = fields.Text(1);
    desc = fields.Text(2);
    status = fields.Text(3);
    bonus = fields.Text(4);
    num = fields.Int(5);
    nummax = fields.Int(6);
    interpara = fields.Text(8);
    islook = fields.View(9) == "1";
}

}  // namespace kw::core
