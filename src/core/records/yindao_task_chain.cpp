/*
 * Reads a chain's four head fields and then its tasks from '.' pieces, and decides from the
 * statuses whether it shows a badge.
 */
#include "core/records/yindao_task_chain.h"

#include "base/lookup.h"

namespace kw::core {

YindaoTaskChain::YindaoTaskChain(std::string_view text) {
    constexpr int kFirstTask = 4;
    const Fields fields(text, '.');
    fields.Require(kFirstTask + 1);
    chainname = fields.Text(0);
    currentindex = fields.Int(1);
    status = fields.Text(2);
    bonus = fields.Text(3);
    // The current index counts from the first task, so index 0 is piece 4.
    for (int i = kFirstTask; i < fields.Count(); ++i) tasks.push_back(std::make_shared<YindaoTask>(fields.View(i)));
}

std::shared_ptr<YindaoTask> YindaoTaskChain::CurrentTask() const { return ElementOr(tasks, currentindex); }

bool YindaoTaskChain::IsGrowth() const { return IsOneOf(chainname, "初级", "中级", "高级", "进阶"); }

bool YindaoTaskChain::istanhao() const {
    if (status != "1") return status == "2";
    const auto task = CurrentTask();
    // A running chain at its first task shows the badge whatever that task's status is.
    return currentindex == 0 || (task && task->status == "2");
}

}  // namespace kw::core
