/*
 * Takes the pictures of the alliance pages by tapping through them as a player would. Each tour
 * starts from its own player, whose blocks decide which pages can be reached, and its taps depend
 * on the screen the tap before left behind, so their order matters. Glance handles pop-ups that
 * close to the same page and can therefore be chained.
 */
#include "support/tour.h"

namespace kw::test {
namespace {

/// Opens a pop-up, takes its picture and closes it.
void Glance(Visitor& client, std::string_view open, std::string_view picture, std::string_view close) {
    // The picture has to come between the two taps; close must be a control of what open brought
    // up.
    client.Tap(open);
    client.Shot(picture);
    client.Tap(close);
}

// The player starts outside any alliance, so the same button that leads others to their alliance's
// home leads to the page for joining one.
TOUR(AllianceFounding, Player().Block("alliance_joined", "0")) {
    client.Tap("Lianmeng");
    client.Shot("alliance-join");
    client.Tap("OpenNewLianmeng");
    // The name has to be typed before NewLianmeng founds the alliance; the taps after that rely on
    // being a member.
    client.Type("newlianmengname", "兴汉");
    client.Shot("alliance-create");
    client.Tap("NewLianmeng");
    client.Tap("OnClickLianmengjudian");
    client.Tap("OnClickXuanzhan");
    client.Shot("alliance-bosses");
    client.Tap("SijieBoss");
    client.Shot("alliance-assault-boss");
}

TOUR(AllianceStronghold, Player()) {
    client.Tap("Lianmeng");
    client.Shot("alliance-home");
    Glance(client, "OpenRequestInfo", "alliance-requests", "CloseRequestinfo");
    Glance(client, "btn2", "alliance-expel", "CloseZhuchuInter");
    Glance(client, "OpenQuitSure", "alliance-quit", "CloseQuitSure");
    client.Tap("OnClickLianmengjudian");
    client.Shot("alliance-stronghold");
    Glance(client, "OpenLianmengjudianshezhi", "alliance-garrison", "CloseJudianShezhi");
    // From here on nothing is closed: each picture is taken one level deeper, and the tour ends
    // there.
    client.Tap("OnClickXuanzhan");
    client.Shot("alliance-targets");
    client.Tap("Gongda");
    client.Shot("alliance-assault-city");
}

// With this block the war is still on its eve, and kaizhanbtn has to be tapped before the entry
// pop-up can be opened.
TOUR(AllianceWar, Player().Block("alliance_war", "")) {
    client.Tap("Lianmeng");
    client.Tap("LianmengZhan");
    client.Shot("alliance-war-eve");
    client.Tap("kaizhanbtn");
    // The closing tap here is the one that enters the war, so the next picture shows the war map
    // and not the page before.
    Glance(client, "CheckEnterFirst", "alliance-war-entry", "EneterLmz");
    client.Shot("alliance-war-map");
    client.Tap("LianmengZhanJudianPref#6");
    client.Shot("alliance-war-intelligence");
    Glance(client, "GetJudineInfo", "alliance-war-enemy", "CloseJdEinfo");
    Glance(client, "LmzBufang", "alliance-war-orders", "CloseLmzBufang");
    // Unlike number 6, whose panel offers intelligence on the enemy, this stronghold has a button
    // for deploying.
    client.Tap("LianmengZhanJudianPref#4");
    client.Tap("bufangbtn");
    Glance(client, "LianmengzhanBufangpref#1", "alliance-war-deployment", "CloseBufang");
    // The deployment pop-up lay over the stronghold's own panel, which must go too before the
    // buttons of the war map are used.
    client.Tap("CloseJudianInfo");
    Glance(client, "OnClickLianmengZhanShoubeiShezhi", "alliance-war-garrison", "CloseLmzShoubei");
    Glance(client, "OnClickZhanbao", "alliance-war-reports", "CloseLmzZhanbao");
    Glance(client, "GetLmzMengyouInfo", "alliance-war-members", "CloseLmzMengyouineter");
    Glance(client, "OpenLmzHelp", "alliance-war-help", "CloseLmzHelp");
    client.Tap("OnClickLmzzhanlipin");
    client.Shot("alliance-treasure");
    client.Tap("BaguaBaoxiangPref");
    client.Shot("alliance-treasure-contents");
}

TOUR(AllianceExpedition, Player()) {
    client.Tap("Lianmeng");
    client.Tap("OpenActivities");
    client.Shot("alliance-activities");
    Glance(client, "GetYuanzhengNandu", "alliance-difficulty", "CloseYuanzhengNandu");
    client.Tap("CheckYuanzhengIsFirst");
    client.Shot("alliance-expedition");
    client.Tap("YuanzhengNodeManager#4");
    client.Shot("alliance-expedition-stage");
    Glance(client, "OnClickOpenYuanzhengzhandoujilu", "alliance-expedition-log", "CloseYuanzhengzhandoujilu");
    // The log was opened from the stage panel, so the panel is still there and has to be closed
    // before the ranking is opened.
    client.Tap("CloseYuanzhengGuanqiaDesc");
    Glance(client, "OnClickOpenYuanzhengGongxian", "alliance-expedition-ranking", "CloseYuanzhengGongxian");
    Glance(client, "OpenYuanzhengHelp", "alliance-expedition-help", "CloseYuanzhengHelp");
    client.Tap("OpenYuanzhengShopsend");
    client.Shot("alliance-expedition-shop");
    client.Tap("YuanzhengEquipPref#3");
    client.Shot("alliance-expedition-item");
}

TOUR(AllianceBagua, Player()) {
    client.Tap("Lianmeng");
    client.Tap("OpenActivities");
    client.Tap("Baguazhen");
    client.Shot("alliance-bagua");
    Glance(client, "OnClickOpenBaguaGongxian", "alliance-bagua-ranking", "CloseBaguaGongxian");
    Glance(client, "OpenBaguaSystem", "alliance-bagua-help", "CloseBaguaSystem");
    // A name without an index means the first match, here the first stage.
    client.Tap("BguaNodeManager");
    client.Shot("alliance-bagua-stage");
    Glance(client, "OpenJiangliInfo", "alliance-bagua-prizes", "CloseJiangliInfo");
    Glance(client, "OnClickOpenzhandoujilu", "alliance-bagua-records", "CloseZhandoujilu");
    client.Tap("CloseGuanqiaDesc");
    // Taken only now, because the stage panel covered this view until the tap above closed it.
    client.Shot("alliance-bagua-kongming");
}

TOUR(AllianceConquest, Player()) {
    client.Tap("Lianmeng");
    client.Tap("OpenActivities");
    // Opened from the alliance's activities; the tour passes through the conquest only to reach
    // its merits.
    client.Tap("CheckShangluoIsFirst");
    client.Tap("OnClickShangluoZhangong");
    client.Shot("alliance-conquest-merits");
}

}  // namespace
}  // namespace kw::test
