#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

/// A mail: "id+title+body+state+time left", then one field for each attachment.
struct MailInfo {
    explicit MailInfo(std::string_view info);

    std::string id, name, desc;
    int status = 0, shengyutime = 0;
    std::vector<std::string> items;
};

}  // namespace kw::core
