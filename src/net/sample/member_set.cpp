#include "net/sample/member_set.h"

#include <strings.h>

#include <algorithm>

#include "base/lookup.h"

namespace kw::net::sample {
namespace {

/// Case only breaks a tie, and then the small letter, whose code is the greater, goes first.
bool InDictionaryOrder(const std::string& a, const std::string& b) {
    const int order = strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a > b;
}

}  // namespace

bool Member::IsDefined(std::type_index attribute) const { return IsIn(attribute, attributes); }

MemberSet::MemberSet(std::vector<Member> properties, const std::vector<Member>& fields)
    : members(std::move(properties)) {
    members.insert(members.end(), fields.begin(), fields.end());
    std::ranges::stable_sort(members, InDictionaryOrder, &Member::Name);
}

int MemberSet::IndexOf(const Member& member) const {
    const auto found = std::ranges::find(members, member);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

}  // namespace kw::net::sample
