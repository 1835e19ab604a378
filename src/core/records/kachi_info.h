#pragma once

#include <string>
#include <string_view>

#include "core/records/period.h"

namespace kw::core {

/// A card pool (kachi) that is open for a limited time: "name_tip_start_end".
struct KachiInfo : Period {
    KachiInfo(std::string_view info, const ServerClock& clock);

    std::string name, tip;
};

}  // namespace kw::core
