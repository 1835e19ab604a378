/*
 * Holds the alliance rules that need no widgets: who may do what to whom, and how requests and
 * member counts read as text.
 */
#include "social/alliance/members/member_rules.h"

#include "base/text.h"
#include "core/records/lianmeng.h"

namespace kw::social {

// Nobody has power over the leader, so that case comes first. A deputy viewing an ordinary member
// may only expel; viewing another deputy he may do nothing.
MemberPowers MemberPowers::Of(std::string_view viewerOffice, std::string_view memberOffice) {
    if (memberOffice == core::kLeaderOffice) return {};
    const bool deputy = memberOffice == core::kDeputyOffice;
    if (viewerOffice == core::kLeaderOffice) return {.promote = !deputy, .demote = deputy, .expel = true};
    return {.expel = viewerOffice == core::kDeputyOffice && !deputy};
}

// "12.Ann.77" gives level "12", name "Ann" and id "77".
JoinRequest::JoinRequest(std::string_view text) { Fields(text, '.').ReadFrom(0, level, name, id); }

std::string MemberCountText(const core::Lianmeng& alliance) { return fmt::format("{}/5", alliance.members.size()); }

}  // namespace kw::social
