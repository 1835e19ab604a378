#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sandbox/account.h"

namespace kw::sandbox {

/// Builds an account to log in as: Player().Level(19).Generals(10).Item("将印", 3).Block("usermail", "0").
class Player {
public:
    /// The level-60 operator: past every tutorial, with every feature unlocked.
    Player();
    /// A guest who has yet to create a role, at the very beginning.
    static Player Guest();
    /// The level-60 operator with 400 generals and 2,000 souls.
    static Player Largest();

    /// Naming a guest skips the creation of the role.
    Player& Name(std::string name);
    Player& Level(int level) { return Resource("lv", level); }
    /// A field of the resources record by the client's name for it: "gold", "baoshi", "pianIndex".
    Player& Resource(std::string_view field, std::int64_t value);
    Player& Resource(std::string_view field, std::string value);
    /// A count of 0 removes the item.
    Player& Item(std::string_view name, int count);

    /// Exactly this many, by dropping the last or adding more.
    Player& Generals(int count);
    Player& Souls(int count);
    /// Sets a field of the first general of this name, who is added if need be.
    Player& General(std::string_view name, std::string_view field, std::int64_t value);
    Player& General(std::string_view name, std::string_view field, std::string value);

    /// Replaces a state block by its wire name, or a named text of the data files.
    Player& Block(std::string_view name, std::string text);
    Player& Edit(const std::function<void(Account&)>& edit);

    const Account& Build() const { return account_; }

private:
    explicit Player(Account account) : account_(std::move(account)) {}

    Account account_;
};

}  // namespace kw::sandbox
