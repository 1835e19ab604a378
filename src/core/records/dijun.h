#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/zhandou_wujiang.h"

namespace kw::core {

/// An enemy host (dijun) on the exploration map: "id_dialogue before_dialogue after_general_…".
struct Dijun {
    Dijun() = default;
    explicit Dijun(std::string_view text);

    /// The first general's name; empty for a host without generals.
    std::string GetName() const;
    /// Each general's unit string, with '_' before it.
    std::string ToStr() const;

    int id = 0;
    Records<ZhandouWujiang> enemys;
    std::string dia;
    std::string dia2;
};

}  // namespace kw::core
