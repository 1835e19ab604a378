/*
 * Keeps the player's contacts and messages and links the two. The constructor reads three contact
 * lists, while messages arrive one by one through `AddMessage`. The unread state lives in each
 * message's `isread`; the sorting methods turn it into the `hasnewtip` flag of the contacts. That
 * flag is only as fresh as the last sort, so reading or adding messages does not change it.
 */
#include "core/records/user_friends.h"

#include <algorithm>
#include <unordered_set>

#include "base/exchange_sort.h"
#include "base/lookup.h"

namespace kw::core {
namespace {

constexpr int kMostMessages = 10'000;
// Lower than the limit, so that a full list is trimmed once in about a thousand messages and not
// at each new one.
constexpr int kMessagesKept = 9'000;

bool IsUnreadPrivate(const Message& message) { return !message.isread && message.messageType == "tofriend"; }

// Anyone online comes before anyone offline, and among the offline the later disconnect comes
// first. Two who are both online count as equal.
bool SeenMoreRecently(const Friend* a, const Friend* b) {
    return !b->IsOnline() && (a->IsOnline() || a->lastDisconnectedTime > b->lastDisconnectedTime);
}

}  // namespace

UserFriends::UserFriends(std::string_view text, const ServerClock& clock) {
    const Fields groups(text, '|');
    jinlanNum = groups.Int(0);
    fudaiNum = groups.Int(1);
    friends = ReadRecords<Friend>(groups.View(2), '_', clock);
    blacklist = ReadRecords<Friend>(groups.View(3), '_', clock);
    zuijinlist = ReadRecords<Friend>(groups.View(4), '_', clock);
}

std::string_view UserFriends::SoulEffectTable(std::string_view text) {
    // Group 5 belongs to another reader and is not kept here. The result is a view, so `text` must
    // outlive it.
    const Fields groups(text, '|');
    return groups.Has(5) ? groups.View(5) : "";
}

void UserFriends::AddMessage(std::shared_ptr<Message> message) {
    messages.push_back(std::move(message));
    // The 10,001st message drops the oldest 1,001.
    if (std::ssize(messages) > kMostMessages) messages.erase(messages.begin(), messages.end() - kMessagesKept);
}

std::string UserFriends::FriendType(std::string_view uid) const {
    // Someone may be in several lists, such as a friend who is also a recent contact; the first
    // match decides.
    if (IsFriend(uid)) return "friend";
    if (IsBlack(uid)) return "black";
    if (IsZuijin(uid)) return "zuijin";
    return "";
}

bool UserFriends::IsFriend(std::string_view uid) const { return FindRow(friends, &Friend::friendId, uid); }
bool UserFriends::IsBlack(std::string_view uid) const { return FindRow(blacklist, &Friend::friendId, uid); }
bool UserFriends::IsZuijin(std::string_view uid) const { return FindRow(zuijinlist, &Friend::friendId, uid); }

std::shared_ptr<Friend> UserFriends::GetFriendByUid(std::string_view uid) const {
    // The same order as in `FriendType`, so both speak of the same entry.
    for (const auto* list : {&friends, &blacklist, &zuijinlist}) {
        if (auto found = FindRecord(*list, &Friend::friendId, uid)) return found;
    }
    return nullptr;
}

void UserFriends::RemoveFriend(std::string_view uid) {
    const auto found = std::ranges::find(friends, uid, &Friend::friendId);
    // An unknown id changes nothing. The other lists may still hold the person.
    if (found != friends.end()) friends.erase(found);
}

bool UserFriends::HasNoReadMessage(std::string_view playerId) const {
    return std::ranges::any_of(messages, [&](const auto& message) {
        // Messages start unread, even those the player sends, so his own must be left out.
        return !message->isread && IsOneOf(message->messageType, "tofriend", "addfriend") &&
               message->fromUserId != playerId;
    });
}

bool UserFriends::HasNoReadMessageFromFriend(const Friend& sender) const {
    return std::ranges::any_of(messages, [&](const auto& message) {
        return message->fromUserId == sender.friendId && IsUnreadPrivate(*message);
    });
}

void UserFriends::ReadMessageFromFriend(const Friend& sender) {
    for (const auto& message : messages) {
        // Friend requests stay unread, as only private messages count here.
        if (message->fromUserId == sender.friendId && IsUnreadPrivate(*message)) message->isread = true;
    }
}

void UserFriends::SortFriends() {
    // The keys go from the least important to the most important, as each later sort overrides the
    // ones before.
    ExchangeSort(friends, &Friend::friendship);
    ExchangeSort(
        friends, [](const auto& entry) { return entry.get(); }, SeenMoreRecently);
    PutUnreadFirst(friends);
}

void UserFriends::PutUnreadFirst(Records<Friend>& list) const {
    // The views point into the messages, which stay unchanged while the set is in use. Collecting
    // the senders first saves a walk through all messages for each contact.
    std::unordered_set<std::string_view> senders;
    for (const auto& message : messages) {
        if (IsUnreadPrivate(*message)) senders.insert(message->fromUserId);
    }
    // Sets the flag both ways, so a contact whose messages have been read loses it.
    for (const auto& entry : list) entry->hasnewtip = senders.contains(entry->friendId);
    ExchangeSort(list, &Friend::hasnewtip);
}

}  // namespace kw::core
