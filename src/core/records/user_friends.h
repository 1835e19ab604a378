#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/friend.h"
#include "core/records/message.h"

namespace kw::core {

/// The player's friends, black list, recent contacts and messages:
/// "jinlan|fudai|friends|black list|recent[|soul effects]", each list separated by '_'.
class UserFriends {
public:
    UserFriends() = default;
    UserFriends(std::string_view text, const ServerClock& clock);

    /// The soul special-effect table that rides on the same block; empty when it has none.
    static std::string_view SoulEffectTable(std::string_view text);

    /// Appends it. Past 10,000 messages only the newest 9,000 stay.
    void AddMessage(std::shared_ptr<Message> message);

    /// "friend", "black", "zuijin" or "", by the first list that holds the id.
    std::string FriendType(std::string_view uid) const;
    bool IsFriend(std::string_view uid) const;
    bool IsBlack(std::string_view uid) const;
    bool IsZuijin(std::string_view uid) const;
    std::shared_ptr<Friend> GetFriendByUid(std::string_view uid) const;
    /// From the friend list only.
    void RemoveFriend(std::string_view uid);

    /// An unread private message or friend request from anyone but the player.
    bool HasNoReadMessage(std::string_view playerId) const;
    bool HasNoReadMessageFromFriend(const Friend& sender) const;
    void ReadMessageFromFriend(const Friend& sender);

    /// By friendship, then by presence, then those with unread messages first.
    void SortFriends();
    void SortZuijin() { PutUnreadFirst(zuijinlist); }

    int jinlanNum = 0;
    int fudaiNum = 0;
    Records<Friend> friends;
    Records<Friend> blacklist;
    Records<Friend> zuijinlist;
    /// Oldest first.
    Records<Message> messages;

private:
    void PutUnreadFirst(Records<Friend>& list) const;
};

}  // namespace kw::core
