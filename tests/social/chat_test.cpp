#include <gmock/gmock.h>

#include "base/text.h"
#include "core/records/user_friends.h"
#include "core/shell/popup_guard.h"
#include "core/state/kw_manager.h"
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
    client.Server().Once("listeningmsg", Reply().Set("pstrmsg", std::move(messages)));
    client.Wait(3.2);
}

void Say(Client& client, std::string text) {
    client.Type("chatInput", std::move(text));
    client.Tap("SendChatMsg");
}

TEST(Chat, NamesWhatAnInvitationIsFor) {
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
    client.SentWithPolls();
    client.Wait(12.2);
    EXPECT_THAT(client.SentWithPolls(), Contains("listeningmsg,").Times(4));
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
        filter.Update(stored, "toworld", "");
        std::string texts;
        for (int index = 0; index < filter.Count(); ++index) texts += filter.At(index)->content;
        return texts;
    };
    EXPECT_EQ(listed(), "新");
    stored.push_back(message("旧", "toworldold"));
    EXPECT_EQ(listed(), "旧新");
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
    client.Wait(20);
    client.Tap("OpenChat");
    Say(client, "你好,诸位_");
    client.Wait(0.1);
    EXPECT_THAT(client.Texts("msgcontent"), ElementsAre("你好,诸位_"));

    client.Tap("OnClickLianmenghat");
    Say(client, "集合");
    Say(client, "快");
    EXPECT_TRUE(client.Shows("发言间隔时间不能少于1秒"));
    EXPECT_THAT(client.Sent(), ElementsAre("sendmessagetoworld,你好，诸位 ", "sendmessagetolianmeng,集合"));
}

TEST(Chat, ARowGrowsWithItsTextSoThatALongAnnouncementIsReadWhole) {
    auto client = Enter(Quiet());
    std::string announcement;
    for (int line = 1; line <= 8; ++line)
        announcement += fmt::format("第{}条：各位主公请于今晚八点前往洛阳集合，", line);
    Deliver(client, fmt::format("0,系统,,,{},fromsystem,1,0_0,系统,,,短讯,fromsystem,1,0", announcement));
    client.Tap("OpenChat");
    client.Tap("OnClickSystemChat");
    client.Wait(0.1);
    auto& whole = static_cast<ui::Label&>(client.Find("text:" + announcement));
    auto& brief = static_cast<ui::Label&>(client.Find("text:短讯"));
    EXPECT_FALSE(whole.Overflows());
    EXPECT_GT(whole.Bounds().height, 4 * brief.Bounds().height);
    EXPECT_GE(brief.Bounds().y, whole.Bounds().Bottom());
}

TEST(Chat, KeepsAMessageThatTheGateRefused) {
    auto client = Enter(Quiet());
    client.Tap("OpenChat");
    client.Tap("OnClickLianmenghat");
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
    client.Wait(10);
    EXPECT_EQ(client.Text("invitename"), "乙 Lv.30");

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
