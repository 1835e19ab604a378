// The texts of a battle: units joined by '_', and an action list with its bars.

#include "base/fields.h"
#include "core/records/zhandou_action.h"
#include "core/records/zhandou_wujiang.h"
#include "target.h"

using namespace kw;

void Fuzz(std::string_view input) {
    for (const std::string_view unit : Fields(input, '_')) {
        Try([&] { core::ZhandouWujiang(core::ZhandouWujiang(unit).ZdwjToString()).GetZdWjQuanshen(); });
    }
    for (const core::ZhandouAction& action : core::ReadActions(input)) {
        Try([&] { core::ReadBars(action.at); });
        Try([&] { core::ActionStatus{action.status}; });
    }
}
