#include "core/state/kw_manager.h"
#include "support/roster_steps.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Roster, Player().General("关羽", "gaojuelv", 12).General("吕布", "skillsp", 7)) {
    client.Tap("wujiangbtn");
    client.Tap("MyWujiangPref#1");
    client.Shot("roster");
    client.Tap("OpenJinshengdesc");
    client.Shot("roster-promotion-rules");
    client.Tap("CloseJinshengDesc");
    client.Tap("OnClickXiangxi");
    client.Tap("Skill3Click");
    client.Shot("roster-stats");
    client.Tap("bailianusebtn");
    client.Shot("roster-skill-point");
    client.Tap("CloseUseBailianSureInter");
    client.Tap("OpenHelpDesc");
    client.Shot("roster-help");
    client.Tap("CloseHelpDesc");
    client.Tap("OnClickXiangxiBack");
    client.Tap("zhuanjibtn");
    client.Shot("roster-biography");
    client.Tap("ZhuanjiBack");
    client.Tap("Suipian");
    client.Tap("WujiangSuipianManager#2");
    client.Shot("roster-fragments");
    OpenRosterAt(client, "吕布");
    client.Tap("Jinsheng");
    client.Shot("roster-memory");
}

TOUR(Training, Player()) {
    OpenRosterAt(client, "黄盖");
    client.Tap("OnClickXiangxi");
    client.Tap("OnClickPeiyang");
    client.Tap("MyWujiangPref");
    client.Shot("training-star");
    client.Tap("Shengji");
    client.Tap("MyWujiangPref#1");
    client.Tap("MyWujiangPref#2");
    client.Shot("training-level");
}

TOUR(Awakening, Player().General("赵云", "gaojuelv", 12).General("关羽", "njuexinglv", 9)) {
    OpenRosterAt(client, "甘宁");
    client.Tap("OnClickJuexing");
    client.Shot("awakening");
    client.Tap("OnClickXiangxiBack");
    OpenRosterAt(client, "赵云");
    client.Tap("OnClickJuexing");
    client.Shot("awakening-beasts");
    client.Tap("OnClickGaojiejuexing");
    client.Shot("awakening-exclusive-item");
    client.Tap("OnClickZhiyeJichu");
    client.Shot("awakening-specialities");
    client.Tap("OnClickCailiaoHecheng");
    client.Shot("awakening-crafting");
    client.Tap("OnClickXiangxiBack");
    OpenRosterAt(client, "关羽");
    client.Tap("OnClickJuexing");
    client.Tap("lianmengxunlianbtn");
    client.Shot("awakening-drills");
}

TOUR(DrillHall, Player()) {
    client.Tap("lianbingbtn");
    client.Shot("drill-hall");
    client.Tap("OnClickLianbingce");
    client.Shot("drill-hall-specialities");
}

TOUR(Codex, Player()) {
    client.Tap("GetWujiangTujian");
    client.Shot("codex");
    client.Tap("WujiangtujianPref#2");
    client.Shot("codex-details");
    RosterOf(client).nameCardGeneral.Init(*client.Game().state.GetWujiangByName("赵云"));
    client.Shot("name-card-general");
}

}  // namespace
}  // namespace kw::test
