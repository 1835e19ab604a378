/*
 * Tours of the chat, the friends and the comments on generals. Most steps are taps, but a tour can
 * also script the server's next answer with Once, or reach into the client's features to raise a
 * signal or show a panel directly. A scripted answer has to be in place before the client asks for
 * it.
 */
#include "app/features.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "social/friends/friends.h"
#include "social/friends/outside_links.h"
#include "support/tour.h"
#include "ui/widgets/page.h"

namespace kw::test {
namespace {

TOUR(Chat, Player()) {
    client.Wait(21);
    client.Tap("OpenChat");
    client.Type("chatInput", "滚滚长江东逝水，浪花淘尽英雄。是非成败转头空。青山依旧在，几度夕阳红。好词！");
    client.Tap("SendChatMsg");
    client.Wait(3.5);
    client.Shot("chat");
    // No step below sends listeningmsg: the client asks for it by itself while the tour waits. The
    // announcement must therefore be queued before that wait.
    client.Server().Once(
        "listeningmsg",
        sandbox::Reply().Set("pstrmsg",
                             "0,系统,,,【公告】本周六晚八点起，八卦阵、远征与上洛三项联盟活动同时开放。"
                             "各盟主请提前安排成员报名，并在开战前十分钟完成布阵；"
                             "活动期间服务器将于二十二点进行一次短暂维护，届时请勿进行交易。,fromsystem,1710475200,0"));
    client.Wait(3.2);
    client.Tap("OnClickSystemChat");
    client.Shot("chat-system");
}

TOUR(Friends, Player()) {
    client.Wait(4);
    client.Tap("OpenFriend");
    client.Tap("FriendlistPref");
    client.Type("msgInput", "来了，打哪一层？");
    client.Tap("SendmessageToFriend");
    client.WaitUntilShown("inviteInter");
    client.Shot("friends-invitation");
    client.Tap("DisAgreeInvite");
    client.Shot("friends");
    client.Tap("InitAddInter");
    client.Shot("friends-add");
    client.Tap("Add");
    client.Shot("friends-request");
    client.Tap("RequestCancel");
    client.Tap("PlayerFrame");
    client.Shot("player-card");
    client.Tap("OnClickChakanmingpian");
    client.Shot("name-card");
}

TOUR(Comments, Player()) {
    generals::MyWujiangsManager& roster = *client.Features().generals.screen;
    roster.Open();
    // Raises the roster's own signal in place of a tap on a general's page. Settle then lets the
    // work it set off finish before the picture.
    roster.commentsRequested.Emit();
    client.Settle();
    client.Shot("comments");
    client.Tap("wujiangrankbtn");
    client.Shot("general-ranking");
    // Shown directly, so the tour needs no play that would bring the prompt up.
    client.Features().social.friends->links->pingjiaInter.Show();
    client.Shot("rating-prompt");
}

}  // namespace
}  // namespace kw::test
