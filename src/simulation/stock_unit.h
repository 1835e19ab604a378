#pragma once

#include <string_view>

#include "core/records/zhandou_wujiang.h"

namespace kw::simulation {

/// A unit with stock stats. An empty name, soul or skill text takes the stock one.
core::ZhandouWujiang StockUnit(int teamcode, int poscode, std::string_view name = "", std::string_view jianghun = "",
                               std::string_view skill1 = "", std::string_view skill2 = "", std::string_view skill3 = "",
                               std::string_view skillsp = "");

}  // namespace kw::simulation
