#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// The two offices of an alliance; any other text is an ordinary member.
constexpr std::string_view kLeaderOffice = "盟主";
constexpr std::string_view kDeputyOffice = "副盟主";

/// One member of an alliance: "level,name,office,weekly contribution,total contribution,star,line-ups,id[,status]".
struct LianmengMember {
    LianmengMember() = default;
    explicit LianmengMember(std::string_view text);

    /// One of his line-ups, counted from 0; empty when he has no such line-up.
    std::string LineUp(int index) const;

    int lv = 0;
    std::string name;
    std::string zhiwu;
    int zhougongxian = 0;
    int zonggongxian = 0;
    int star = 0;
    /// Line-ups separated by '.'.
    std::string zhenrong;
    std::string id;
    /// In an assault: "normal" while his line-up stands.
    std::string status;
};

}  // namespace kw::core
