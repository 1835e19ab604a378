#pragma once

#include <string>
#include <string_view>

#include "core/records/date_time.h"

namespace kw::core {

class ServerClock;
struct Message;

/// Another player as the social screens see him: "id,name,friendship,logout stamp,login stamp,level[,duel status]".
struct Friend {
    Friend() = default;
    Friend(std::string_view text, const ServerClock& clock);
    /// A stranger, who reads as online.
    Friend(std::string id, std::string name, int level, const ServerClock& clock);
    /// The sender of a message, who reads as online.
    Friend(const Message& message, const ServerClock& clock);

    bool IsOnline() const { return lastLoginTime >= lastDisconnectedTime; }
    /// "在线", or how long ago he left.
    std::string GetOnlineInfo(const ServerClock& clock) const;
    /// The grade of the friendship.
    std::string GetFriendShipInfo() const;

    std::string friendId;
    std::string friendName;
    int friendship = 0;
    DateTime lastDisconnectedTime;
    DateTime lastLoginTime;
    int lv = 0;
    /// He had unread private messages at the last sort.
    bool hasnewtip = false;
    std::string pvpzhandoustatus;
};

}  // namespace kw::core
