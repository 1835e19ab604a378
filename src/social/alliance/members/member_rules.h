#pragma once

#include <string>
#include <string_view>

namespace kw::core {
struct Lianmeng;
}

namespace kw::social {

/// What one member may do to another. The server has the last word.
struct MemberPowers {
    bool promote = false, demote = false, expel = false;

    static MemberPowers Of(std::string_view viewerOffice, std::string_view memberOffice);
    bool operator==(const MemberPowers&) const = default;
};

/// Someone's wish to join: "level.name.player id".
struct JoinRequest {
    explicit JoinRequest(std::string_view text);

    std::string level, name, id;
};

/// "3/5".
std::string MemberCountText(const core::Lianmeng& alliance);

}  // namespace kw::social
