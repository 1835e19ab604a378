/*
 * Chooses the figure name that shows a general in battle, from his icon, name and `pro`.
 */
#include "core/records/wujiang.h"
#include "core/records/zhandou_wujiang.h"

namespace kw::core {

bool ZhandouWujiang::IsSp(std::string_view figure) const { return Wujiang::IsSp(figure.empty() ? name : figure); }

std::string ZhandouWujiang::GetIcon() const {
    // An empty icon is judged by the name, so the name is then the result.
    if (IsSp(icon)) return icon.empty() ? name : icon;
    return Wujiang::GetIcons(pro, name);
}

std::string ZhandouWujiang::GetZdWjQuanshen() {
    // Stores the name for good, so this getter cannot be const.
    if (icon.empty()) icon = name;
    return GetIcon();
}

std::string ZhandouWujiang::GetQuanshen() const { return IsSp(name) ? name : GetIcon(); }

}  // namespace kw::core
