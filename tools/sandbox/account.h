#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sandbox/record.h"

namespace kw::sandbox {

/// What a client logs in with: the guest id alone, or the bound account and its password.
struct Login {
    std::string guestId;
    std::string account;
    std::string password;
};

/// Everything that the sandbox remembers of one player.
struct Account {
    std::string id = "10248";
    /// Empty until the role is created.
    std::string name;
    Login login;

    Record resources{Layout::Resources()};
    RecordList generals;
    RecordList souls;
    RecordList items;
    RecordList equipment;
    /// The other state blocks by wire name, and named texts in which this player differs from the data files.
    /// They may hold ${…}, which is filled in when they are sent.
    std::map<std::string, std::string, std::less<>> texts;
    /// Whatever a handler wants to remember between commands. Start each key with the feature's name.
    std::map<std::string, std::string, std::less<>> scratch;

    int ItemCount(std::string_view itemName) const;
    /// A count of 0 or less removes the item.
    void SetItem(std::string_view itemName, int count);
    void AddItem(std::string_view itemName, int amount) { SetItem(itemName, ItemCount(itemName) + amount); }

    /// Names the role, and with it the protagonist.
    void Rename(std::string roleName);

    /// The first general of this name, or null. "主角" finds the protagonist, whatever he is called.
    const Record* FindGeneral(std::string_view generalName) const;
    Record* FindGeneral(std::string_view generalName);
    /// Adds a general of the roster under a fresh id. The reference lasts until the next one is added.
    Record& AddGeneral(std::string_view generalName, int level = 1, int star = 2);
    /// Adds an unworn soul under a fresh id; `pos` is its slot, 1 to 6.
    Record& AddSoul(std::string_view type, int pos, int star = 6, int level = 0);
    /// Puts the soul into its slot of the general, taking it off its former wearer.
    void Wear(std::string_view generalId, std::string_view soulId);
    void TakeOff(std::string_view soulId);
    /// Works out the general's soul bonuses, soul set and power again.
    void Refresh(Record& general) const;

    /// An id that nothing in this account has had.
    std::string FreshId() { return idPrefix + std::to_string(++lastId); }
    std::string idPrefix;
    int lastId = 0;
};

}  // namespace kw::sandbox
