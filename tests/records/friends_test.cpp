/*
 * Pins down how the social records are parsed from delimited text and how they answer questions
 * about players. The fixture freezes a device clock, builds a ServerClock on it and makes friends
 * and messages relative to that instant, so wording and order that depend on elapsed time are
 * repeatable. Blocks or hand-made messages then go into UserFriends, and its lookups, trimming,
 * unread marks and sorting are checked.
 */
#include <gmock/gmock.h>

#include "core/records/server_clock.h"
#include "core/records/user_friends.h"
#include "platform/clock.h"

namespace kw::core {
namespace {

class FriendRecords : public testing::Test {
protected:
    static constexpr std::int64_t kNow = 1'700'000'000;

    static std::string FriendText(std::string_view id, int friendship, int secondsAway = 0) {
        const std::int64_t logout = kNow - secondsAway;
        // Field four is the logout time. Field five equals it for a friend who is online and lies
        // one second earlier for an absent one: secondsAway 60 gives kNow - 60 and kNow - 61.
        return fmt::format("{0},{0},{1},{2},{3},10", id, friendship, logout, secondsAway ? logout - 1 : logout);
    }

    std::shared_ptr<Message> From(std::string sender, std::string kind = "tofriend", std::string text = "") const {
        return std::make_shared<Message>(sender, sender, "me", "me", text, kind, 1, clock);
    }

    static std::string Order(const Records<Friend>& list) {
        std::string ids;
        for (const auto& entry : list) ids += entry->friendId;
        return ids;
    }

    UserFriends WithFriends(const std::vector<std::string>& texts) const {
        return {fmt::format("0|0|{}||", fmt::join(texts, "_")), clock};
    }

    // Must stay above clock, which is built from it, since members are initialised in declaration
    // order. It counts milliseconds, the records count seconds.
    platform::ManualClock device{kNow * 1000};
    ServerClock clock{device};
};

TEST_F(FriendRecords, FindsAPlayerInTheFirstListThatHoldsHim) {
    const std::string block = "1|2|a,甲,120,5,9,30,duel|a,乙,0,5,9,1_b,丙,0,5,9,1|c,丁,0,5,9,1|effects";
    UserFriends social(block, clock);
    EXPECT_EQ(UserFriends::SoulEffectTable(block), "effects");
    EXPECT_EQ(UserFriends::SoulEffectTable("0|0|||"), "");
    EXPECT_EQ(social.GetFriendByUid("a")->pvpzhandoustatus, "duel");
    EXPECT_EQ(social.GetFriendByUid("x"), nullptr);
    for (const auto& [id, type] : {std::pair{"a", "friend"}, {"b", "black"}, {"c", "zuijin"}, {"x", ""}}) {
        EXPECT_EQ(social.FriendType(id), type);
    }

    social.RemoveFriend("a");
    social.RemoveFriend("b");
    // The player a also stands in the black list as 乙, so once the friend entry is gone the lookup
    // falls through to that one. RemoveFriend leaves the black list alone, which keeps b there.
    EXPECT_EQ(social.GetFriendByUid("a")->friendName, "乙");
    EXPECT_TRUE(social.IsBlack("b"));
    EXPECT_THROW(UserFriends("0|0|a,甲,many,5,9,30||", clock), MalformedText);
}

TEST_F(FriendRecords, PutsAbsenceAndFriendshipInWords) {
    constexpr int kDay = 86400;
    // Units round down: 5400 seconds are an hour and a half and read as one hour.
    for (const auto& [away, text] : {std::pair{0, "在线"},
                                     {59, "1分内"},
                                     {60, "1分前"},
                                     {5400, "1时前"},
                                     {kDay, "1天前"},
                                     {31 * kDay - 1, "30天前"},
                                     {31 * kDay, "一个月前"}}) {
        EXPECT_EQ(Friend(FriendText("a", 0, away), clock).GetOnlineInfo(clock), text);
    }
    for (const auto& [value, text] :
         {std::pair{99, "普通朋友"}, {100, "熟悉朋友"}, {2999, "至交好友"}, {3000, "义结金兰"}}) {
        EXPECT_EQ(Friend(FriendText("a", value), clock).GetFriendShipInfo(), text);
    }
    EXPECT_TRUE(Friend(*From("a"), clock).IsOnline());
}

TEST_F(FriendRecords, AMessageNamesItsReceiverBeforeHisId) {
    const Message comment("1,甲,乙,2,好,toworld,1700000000,30,4,m9", clock, true);
    EXPECT_EQ(comment.toUserName, "乙");
    EXPECT_EQ(comment.toUserId, "2");
    EXPECT_EQ(comment.sendTime, clock.GetNowTime());
    EXPECT_EQ(comment.agreenum, 4);
    EXPECT_THROW(Message("1,甲,乙,2,好,toworld,1700000000,30", clock, true), MalformedText);
}

TEST_F(FriendRecords, KeepsTheNewestMessagesPastTheCap) {
    UserFriends social;
    for (int i = 1; i <= 10'000; ++i) social.AddMessage(From("a", "toworld", std::to_string(i)));
    EXPECT_EQ(social.messages.size(), 10'000);
    // Message 10,001 passes the cap and cuts the list to 9,000, not back to 10,000: the oldest
    // 1,001 go, so 1002 comes first.
    social.AddMessage(From("a"));
    EXPECT_EQ(social.messages.size(), 9'000);
    EXPECT_EQ(social.messages.front()->content, "1002");
}

TEST_F(FriendRecords, OnlyPrivateMessagesAndRequestsOfOthersAreUnread) {
    UserFriends social;
    const Friend sender("a", "甲", 1, clock);
    social.messages = {From("me"), From("a", "toworld"), From("a")};
    // Despite its name the call returns true when something is unread. Neither the player's own
    // message nor the one to the world counts.
    EXPECT_TRUE(social.HasNoReadMessageFromFriend(sender));
    social.ReadMessageFromFriend(sender);
    EXPECT_FALSE(social.HasNoReadMessage("me"));

    social.AddMessage(From("a", "addfriend"));
    social.ReadMessageFromFriend(sender);
    EXPECT_TRUE(social.HasNoReadMessage("me"));
    EXPECT_FALSE(social.HasNoReadMessageFromFriend(sender));
}

TEST_F(FriendRecords, SortsByFriendshipThenPresenceThenUnreadMessages) {
    auto social = WithFriends({FriendText("A", 5), FriendText("B", 7), FriendText("C", 5), FriendText("D", 9)});
    social.SortFriends();
    // A and C tie at 5 and come out reversed, so the string pins the order of equals too.
    EXPECT_EQ(Order(social.friends), "DBCA");

    social = WithFriends({FriendText("A", 9, 500), FriendText("B", 7, 100), FriendText("C", 5)});
    social.SortFriends();
    // Presence outranks friendship: C is online with 5, B left 100 seconds ago with 7, A 500
    // seconds ago with 9.
    EXPECT_EQ(Order(social.friends), "CBA");

    for (const char* id : {"A", "B", "C", "D", "E"}) {
        social.zuijinlist.push_back(std::make_shared<Friend>(id, id, 1, clock));
    }
    social.messages = {From("C"), From("E")};
    social.SortZuijin();
    EXPECT_EQ(Order(social.zuijinlist), "CEADB");
}

}  // namespace
}  // namespace kw::core
