/*
 * Builds friends from server text, from loose values or from a message, and words their online
 * state and friendship. Being online is not stored but follows from comparing the two stamps.
 */
#include "core/records/friend.h"

#include <fmt/format.h>

#include "base/fields.h"
#include "core/records/message.h"
#include "core/records/server_clock.h"

namespace kw::core {
namespace {

constexpr int kDaysInMonth = 30;

}  // namespace

Friend::Friend(std::string_view text, const ServerClock& clock) {
    const Fields fields(text, ',');
    friendId = fields.Text(0);
    friendName = fields.Text(1);
    friendship = fields.Int(2);
    lastDisconnectedTime = clock.GetDateTime(fields.View(3));
    lastLoginTime = clock.GetDateTime(fields.View(4));
    lv = fields.Int(5);
    if (fields.Has(6)) pvpzhandoustatus = fields.Text(6);
}

// The login time copies the logout time, and equal stamps count as online. This relies on
// lastDisconnectedTime being declared before lastLoginTime, since members are initialised in
// declaration order.
Friend::Friend(std::string id, std::string name, int level, const ServerClock& clock)
    : friendId(std::move(id)),
      friendName(std::move(name)),
      lastDisconnectedTime(clock.DeviceTime()),
      lastLoginTime(lastDisconnectedTime),
      lv(level) {}

Friend::Friend(const Message& message, const ServerClock& clock)
    : Friend(message.fromUserId, message.fromUserName, message.lv, clock) {}

std::string Friend::GetOnlineInfo(const ServerClock& clock) const {
    if (IsOnline()) return "在线";
    const TimeSpan away = clock.GetNowTime() - lastDisconnectedTime;
    // Exactly 30 days still reads "30天前"; the month text starts at 31.
    if (away.Days() > kDaysInMonth) return "一个月前";
    if (away.Days() > 0) return fmt::format("{}天前", away.Days());
    // Only the largest unit that is not zero is shown: 90 minutes read "1时前". A logout stamp ahead
    // of the clock falls through to the last text.
    if (away.Hours() > 0) return fmt::format("{}时前", away.Hours());
    if (away.Minutes() > 0) return fmt::format("{}分前", away.Minutes());
    return "1分内";
}

// Each limit belongs to the higher grade: 99 is "普通朋友", 100 is "熟悉朋友".
std::string Friend::GetFriendShipInfo() const {
    if (friendship < 100) return "普通朋友";
    if (friendship < 1000) return "熟悉朋友";
    if (friendship < 3000) return "至交好友";
    return "义结金兰";
}

}  // namespace kw::core
