/*
 * Checks the chat from the poll that brings messages to the rows that show them and the commands
 * that send them. Deliver queues one reply and waits long enough for the three-second poll to
 * fetch it; Say types and sends without waiting. A message is a record of comma-separated fields,
 * and records are joined by underscores, which is why outgoing text has both characters replaced.
 * Invitations and friend notices arrive by the same poll and change other parts of the game. The
 * naming of invitations and the message filter are tested without the chat window.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/records/user_friends.h"
#include "core/shell/popup_guard.h"
#include "core/state/kw_manager.h"
#include "social/friends/chat_list.h"
#include "social/friends/chat_rules.h"
#include "support/client.h"
#include "ui/widgets/label.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using namespace testing;
using testing::Contains;

Player Quiet() { return Player().Block("chat_history", ""); }

/// The next poll brings these messages.
void Deliver(Client& client, std::string messages) {
    // The poll runs every three seconds, so 3.2 seconds hold at least one wherever the wait
    // begins. The reply is used once, and later polls do not repeat it.
    client.Server().Once("listeningmsg", Reply().Set("pstrmsg", std::move(messages)));
    client.Wait(3.2);
}

void Say(Client& client, std::string text) {
    client.Type("chatInput", std::move(text));
    client.Tap("SendChatMsg");
}

// Searches depth first and returns the first match, or null if the tree has none. The cast relies
// on the name, so a node called msgcontent must be a label.
ui::Label* ContentOf(ui::Node& node) {
    if (node.Name() == "msgcontent") return static_cast<ui::Label*>(&node);
    for (const auto& child : node.Children()) {
        if (ui::Label* content = ContentOf(*child)) return content;
    }
    return nullptr;
}

/// Where the row of each message stands on the screen, by the message's place in the chat, for the rows drawn now.
std::map<int, ui::Rect> RowsOf(social::ChatList& list, const std::vector<std::string>& texts) {
    std::map<int, ui::Rect> rows;
    for (social::FriendChatMsg* row : list.Views()) {
        ui::Label& content = *ContentOf(*row);
        // The row is identified by its text, so the texts of a test must differ: find returns the
        // first match. An unknown text gives the index one past the end, which the next check
        // reports.
        const int index = static_cast<int>(std::ranges::find(texts, content.PlainText()) - texts.begin());
        EXPECT_LT(index, std::ssize(texts)) << content.PlainText();
        rows[index] = row->Bounds();
        EXPECT_FALSE(content.Overflows()) << index;
        EXPECT_LE(content.Bounds().Bottom(), rows[index].Bottom()) << "the text of " << index << " runs out of its row";
    }
    return rows;
}

TEST(Chat, NamesWhatAnInvitationIsFor) {
    // A code is a place, a bar and a number. "jh4" has no floor to name, an unknown place still
    // gives its floor, and a level without a name, as in "xl0|4", returns the code unchanged.
    for (const auto& [code, name] : {std::pair{"jx2|11", "白虎祠第十一层"},
                                     {"jh4", "盘古庙"},
                                     {"j?|2", "第二层"},
                                     {"xl0|2", "协力中级"},
                                     {"xl0|4", "xl0|4"},
                                     {"", ""}}) {
        EXPECT_EQ(social::GetZhongwenByZhandouType(code), name);
    }
}

TEST(Chat, PollsEveryThreeSecondsThroughBadMessagesAndLostReplies) {
    auto client = Enter(Quiet());
    client.ExpectErrors();
    client.Tap("OpenChat");
    client.Server().Once("listeningmsg", Reply::HeadStatus(10000));
    client.Server().Once("listeningmsg", Reply().Set("pstrmsg", "1,甲,,,一,toworld,1,9_残缺_2,乙,,,二,toworld,1,9"));
    // Sent leaves the chat poll out, so this variant is used to clear the record and to count.
    // Polls at 3, 6, 9 and 12 seconds make four in 12.2 seconds, the failed one included.
    client.SentWithPolls();
    client.Wait(12.2);
    EXPECT_THAT(client.SentWithPolls(), Contains("listeningmsg,").Times(4));
    // The broken record between the two good ones is dropped by itself; the rest of the reply is
    // still read.
    EXPECT_THAT(client.Texts("msgcontent"), ElementsAre("一", "二"));
}

TEST(Chat, ListsHistoryFirstAndFollowsRemovals) {
    auto client = Enter(Quiet());
    const auto message = [&](std::string_view text, std::string_view kind) {
        return std::make_shared<core::Message>(fmt::format("1,甲,,,{},{},1,9", text, kind), client.Game().state);
    };
    Records<core::Message> stored{message("新", "toworld"), message("队", "toteam")};
    social::MessageFilter filter;
    const auto listed = [&] {
        // The same filter is updated on each call, so the checks also cover what it keeps from the
        // time before.
        filter.Update(stored, "toworld", "");
        std::string texts;
        for (int index = 0; index < filter.Count(); ++index) texts += filter.At(index)->content;
        return texts;
    };
    EXPECT_EQ(listed(), "新");
    // History is stored last here but listed first: the kind decides the place, not the order of
    // arrival. The team message is not listed in the world channel.
    stored.push_back(message("旧", "toworldold"));
    EXPECT_EQ(listed(), "旧新");
    // One message goes and one comes, so the store holds three before and after. A filter that
    // merely compared sizes would miss the change.
    stored.erase(stored.begin());
    stored.push_back(message("又", "toworld"));
    EXPECT_EQ(listed(), "旧又");
    stored.clear();
    EXPECT_EQ(listed(), "");
}

TEST(Chat, RefusesWhatBreaksItsLimits) {
    auto novice = Enter(Quiet().Level(9));
    novice.Tap("OpenChat");
    Say(novice, "你好");
    EXPECT_TRUE(novice.Shows("10级以下不能在世界喊话"));

    auto client = Enter(Quiet());
    client.Tap("OpenChat");
    struct Case {
        std::string channel, text, tip, left;
    };
    // An empty or overlong text is cleared, while one refused for its timing or for want of a team
    // stays in the input to be sent later. The first two tips appear although the 20-second gap is
    // still running, so those limits are tested before it.
    for (const Case& each : {Case{"OnClickWorldChat", "", "不能为空", ""},
                             Case{"OnClickWorldChat", std::string(41, 'a'), "不能超过40个字符", ""},
                             Case{"OnClickWorldChat", "早", "世界发言间隔时间不能少于20秒", "早"},
                             Case{"OnClickTeamChat", "走", "未加入队伍", "走"}}) {
        client.Tap(each.channel);
        Say(client, each.text);
        EXPECT_TRUE(client.Shows(each.tip)) << each.tip;
        EXPECT_EQ(client.Text("chatInput"), each.left);
    }
    EXPECT_THAT(client.Sent(), IsEmpty());
    client.Tap("OnClickSystemChat");
    EXPECT_FALSE(client.IsShown("chatInput"));
}

TEST(Chat, SendsTheCleanedTextAndShowsTheTypedOne) {
    auto client = Enter(Quiet());
    // The world gap already runs when the player enters, so it must pass before even the first
    // message.
    client.Wait(20);
    client.Tap("OpenChat");
    Say(client, "你好,诸位_");
    client.Wait(0.1);
    EXPECT_THAT(client.Texts("msgcontent"), ElementsAre("你好,诸位_"));

    client.Tap("OnClickLianmenghat");
    Say(client, "集合");
    Say(client, "快");
    EXPECT_TRUE(client.Shows("发言间隔时间不能少于1秒"));
    // The comma becomes a full-width one and the underscore a space, because both separate fields
    // or records on the wire. The player's own row keeps what was typed. 快 is missing because it
    // came within a second of 集合.
    EXPECT_THAT(client.Sent(), ElementsAre("sendmessagetoworld,你好，诸位 ", "sendmessagetolianmeng,集合"));
}

TEST(Chat, ARowGrowsWithItsTextSoThatALongAnnouncementIsReadWhole) {
    auto client = Enter(Quiet());
    std::vector<std::string> texts, messages;
    for (int index = 0; index < 30; ++index) {
        std::string text = fmt::format("第{}条", index);
        // Message 0 repeats the sentence eight times. After that each third message has one to
        // four repeats: 3 gets two, 6 three, 9 four, 12 one. The others stay short, so rows of
        // unequal height are recycled into one another.
        const int lines = index == 0 ? 8 : index % 3 == 0 ? index / 3 % 4 + 1 : 0;
        for (int line = 0; line < lines; ++line) text += "各位主公请于今晚八点前往洛阳集合，莫误军机";
        messages.push_back(fmt::format("0,系统,,,{},fromsystem,1,0", text));
        texts.push_back(std::move(text));
    }
    Deliver(client, Join(messages, "_"));
    client.Tap("OpenChat");
    client.Tap("OnClickSystemChat");
    client.Wait(0.1);
    auto& list = static_cast<social::ChatList&>(client.Find("chatGrid"));
    const ui::Rect window = list.Bounds();

    std::map<int, ui::Rect> rows = RowsOf(list, texts);
    ASSERT_TRUE(rows.contains(29));
    EXPECT_LE(rows[29].Bottom(), window.Bottom()) << "the newest message is read whole";
    // Together with the check above, this puts the end of the newest row within 20 units of the
    // window's lower edge: the list opens scrolled to its end.
    EXPECT_GE(rows[29].Bottom(), window.Bottom() - 20);
    // Back to the oldest, a little at a time: a row moves as far as the list, also when another one is recycled.
    for (int drag = 0; !rows.contains(0) || rows[0].y < window.y; ++drag) {
        ASSERT_LT(drag, 40) << "the oldest message is never reached";
        const float before = list.Position().y;
        client.Drag("chatGrid", {0, 90});
        // Dragging down lowers the list's position, so the difference is positive when the rows
        // move down by that much.
        const float scrolled = before - list.Position().y;
        const std::map<int, ui::Rect> moved = RowsOf(list, texts);
        for (const auto& [index, row] : moved) {
            if (moved.contains(index + 1)) {
                EXPECT_GE(moved.at(index + 1).y, row.Bottom()) << index;
            }
            // Only rows drawn both before and after the drag can be compared. Each must have moved
            // exactly as far as the list, or measuring a recycled row would make the text jump
            // under the finger.
            if (rows.contains(index)) {
                EXPECT_NEAR(row.y, rows[index].y + scrolled, 0.5f) << index << " jumped";
            }
        }
        rows = moved;
    }
    EXPECT_NEAR(rows[0].y, window.y, 20) << "the oldest message stands at the top";
    EXPECT_GT(rows[0].height, 2 * rows[1].height) << "the long announcement has room";
}

TEST(Chat, KeepsAMessageThatTheGateRefused) {
    auto client = Enter(Quiet());
    client.Tap("OpenChat");
    client.Tap("OnClickLianmenghat");
    // The unanswered command keeps the gate closed, so the message sent after it is refused. It
    // must then neither appear as a row nor vanish from the input.
    client.Server().Once("getmail", Reply::Silence());
    client.Send("getmail", "1");
    Say(client, "集合");
    client.Wait(0.1);
    EXPECT_EQ(client.Count("FriendChatMsg"), 0);
    EXPECT_EQ(client.Text("chatInput"), "集合");
}

TEST(Chat, ASharedReportIsReplayedAndNotAnnounced) {
    auto client = Enter(Quiet());
    Deliver(client, "7,甲,,战报分享,7001,toworld,1,9");
    EXPECT_FALSE(client.ShowsPart("7001"));
    client.Tap("OpenChat");
    client.Tap("GuankanZb");
    // The command takes the sender's id and the report number from the message, whose content
    // field holds 7001.
    EXPECT_THAT(client.Sent(), Contains("guankanfenxiang,7,7001"));
    EXPECT_TRUE(client.IsShown("zhandou"));
    EXPECT_FALSE(client.IsShown("chatInter"));
}

TEST(Chat, NoticesChangeTheFriendList) {
    auto client = Enter(Quiet());
    Deliver(
        client,
        "20012,,,,,friendlogin,1,9_9,生人,,,,friendlogin,1,9_8,新友,,,,agreeaddfriend,1,9_20011,,,,,removefriend,1,9");
    const core::UserFriends& lists = *client.Game().state.userfriends;
    // The notice carries no name, so the tip takes it from the friend list. The login of 9, who is
    // not on the list, passes without a tip.
    EXPECT_TRUE(client.Shows("您的好友卧龙岗主上线了"));
    EXPECT_FALSE(client.ShowsPart("生人"));
    EXPECT_TRUE(lists.GetFriendByUid("20012")->IsOnline());
    EXPECT_TRUE(lists.IsFriend("8"));
    EXPECT_FALSE(lists.IsFriend("20011"));
}

TEST(Chat, InvitationsTakeTurnsAndBlockNothing) {
    auto client = Enter(Quiet());
    Deliver(client, "1,甲,,,xl0|1,teaminvite,1,9_2,乙,,,jx2|3,teaminvite,1,30");
    EXPECT_EQ(client.Text("invitetype"), "协力初级");
    EXPECT_FALSE(client.Game().guard.IsFriendInterActive());
    // Both invitations came in one reply. The second waits for the first to have its ten seconds.
    client.Wait(10);
    EXPECT_EQ(client.Text("invitename"), "乙 Lv.30");

    // Another screen is opened first to show that accepting works from there and closes it on the
    // way to the team.
    client.Tap("Lianmeng");
    client.Sent();
    client.Tap("AgreeInvite");
    EXPECT_THAT(client.Sent(), ElementsAre("agreezhandouinvite,2,jx2|3"));
    EXPECT_EQ(client.Text("teaminterMapl"), "白虎祠第三层");
    EXPECT_FALSE(client.IsShown("lianmeng"));
    client.Tap("Quit");
    EXPECT_TRUE(client.IsShown("TeamLeiClick"));
}

}  // namespace
}  // namespace kw::test
