#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace kw::net::sample {

/// One property or field, as its type describes it.
struct Member {
    std::string Name;
    std::type_index Type;
    std::vector<std::type_index> attributes;

    bool IsDefined(std::type_index attribute) const;
    bool operator==(const Member&) const = default;
};

/// A type's properties and fields in dictionary order, properties first where names are equal. It cannot be changed.
class MemberSet {
public:
    MemberSet(std::vector<Member> properties, const std::vector<Member>& fields);

    int Count() const { return static_cast<int>(members.size()); }
    const Member& operator[](int index) const { return members.at(index); }
    /// -1 when absent.
    int IndexOf(const Member& member) const;
    bool Contains(const Member& member) const { return IndexOf(member) >= 0; }

    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    std::vector<Member> members;
};

}  // namespace kw::net::sample
