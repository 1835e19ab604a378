/*
 * Fills a talent node from twelve comma-separated fields, taken in exactly the order of the two
 * calls.
 */
#include "core/records/zhujue_tianfu_tree_node.h"

#include "base/fields.h"

namespace kw::core {

ZhujueTianfuTreeNode::ZhujueTianfuTreeNode(std::string_view info) {
    const Fields fields(info, ',');
    fields.ReadFrom(0, name, lv, lvmax, needziyuannow, qianzhinode, qianzhiwujiang);
    fields.ReadFrom(6, desc, skill, xishu, isxuanzhong, skillpos, pro);
}

}  // namespace kw::core
