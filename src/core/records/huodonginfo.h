#pragma once

#include <string>
#include <string_view>

#include "core/records/period.h"

namespace kw::core {

/// A timed event (huodong): "name_description_start_end_parameter_kind".
struct Huodonginfo : Period {
    Huodonginfo() = default;
    Huodonginfo(std::string_view info, const ServerClock& clock);

    std::string name;
    /// '&' marks a line break.
    std::string desc;
    std::string para;
    /// The kind of page that it opens: "chongzhi", "kachi", "qiandao"…
    std::string hdtype;
};

}  // namespace kw::core
