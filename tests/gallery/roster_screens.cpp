/*
 * Tours of the generals: the roster and its pages, promotion, fragments, training, awakening, the
 * drill hall and the codex. Player().General gives a general the value that a page needs, and
 * OpenRosterAt opens the roster at a general by name. From there the taps go down into the pages
 * and have to come back up before another general is opened.
 */
#include "core/state/kw_manager.h"
#include "support/roster_steps.h"
#include "support/tour.h"

namespace kw::test {
namespace {

// The two generals are raised beforehand, as the pages shown depend on their values: 关羽 on
// gaojuelv 12 and 吕布 on skillsp 7.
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
    // The biography button belongs to the page above the details, so these are closed first.
    client.Tap("OnClickXiangxiBack");
    client.Tap("zhuanjibtn");
    client.Shot("roster-biography");
    client.Tap("ZhuanjiBack");
    client.Tap("Suipian");
    client.Tap("WujiangSuipianManager#2");
    client.Shot("roster-fragments");
    // By name, and so independent of where the list puts him. A number such as MyWujiangPref#1
    // depends on the order.
    OpenRosterAt(client, "吕布");
    client.Tap("Jinsheng");
    client.Shot("roster-memory");
}

TOUR(Promotion, Player()) {
    OpenRosterAt(client, "赵云");
    // The order counts: OnClickXiangxi opens the details that hold the buttons after it, and the
    // fragments are fetched before Jinsheng promotes.
    for (const char* button : {"Sheweichangyong", "OnClickXiangxi", "UseSkillpoint", "GetJinsuipian", "Jinsheng"}) {
        client.Tap(button);
    }
    client.Shot("roster-promoted");
    // The promotion ends inside the details, while zhuanjibtn is outside them.
    client.Tap("OnClickXiangxiBack");
    for (const char* button : {"zhuanjibtn", "ZhuanjiJiaotan", "TiaozhanYXZ1"}) client.Tap(button);
    client.Shot("roster-challenge");
}

TOUR(Fragments, Player().General("关羽", "skillsp", 7)) {
    OpenRosterAt(client, "关羽");
    // Ends on the fragments page, where the third entry, counted from 0, is spent on recruiting.
    // The picture shows what is left.
    for (const char* button : {"Jinsheng", "Huishoujiyi", "Suipian", "WujiangSuipianManager#2", "SuipianZhaomu"}) {
        client.Tap(button);
    }
    client.Shot("roster-fragments-spent");
}

TOUR(Training, Player()) {
    OpenRosterAt(client, "黄盖");
    client.Tap("OnClickXiangxi");
    client.Tap("OnClickPeiyang");
    // The generals to be used up are marked first, and PeiyangClick below works on the marked
    // ones.
    client.Tap("MyWujiangPref");
    client.Shot("training-star");
    client.Tap("Shengji");
    // Levelling takes several generals at once, so two are marked for the picture.
    client.Tap("MyWujiangPref#1");
    client.Tap("MyWujiangPref#2");
    client.Shot("training-level");
    for (const char* button : {"Shengxing", "MyWujiangPref#0", "MyWujiangPref#1", "PeiyangClick"}) client.Tap(button);
    client.Shot("training-starred");
    // No picture follows, so these taps are played through but neither the layout check nor the
    // drawing check sees their outcome.
    for (const char* button : {"MyWujiangPref", "PeiyangClick", "OnClickPeiyangBack", "WjLevelup"}) client.Tap(button);
}

// Three generals stand for three stages: 甘宁 as the player has him, 赵云 with gaojuelv 12 and 关羽 with
// njuexinglv 9. Each opens the same awakening page and finds other content on it.
TOUR(Awakening, Player().General("赵云", "gaojuelv", 12).General("关羽", "njuexinglv", 9)) {
    OpenRosterAt(client, "甘宁");
    client.Tap("OnClickJuexing");
    client.Shot("awakening");
    client.Tap("OnClickXiangxiBack");
    OpenRosterAt(client, "赵云");
    client.Tap("OnClickJuexing");
    client.Shot("awakening-beasts");
    // Awakens and levels first, then goes to the higher awakening for the next picture.
    for (const char* button : {"NewJuexing", "JuexingClick", "OnClickJuexingShengji"}) client.Tap(button);
    client.Tap("OnClickGaojiejuexing");
    client.Shot("awakening-exclusive-item");
    for (const char* button : {"Gaojiejuexinglvup", "OnClickShangluoXiaoguo", "OnClickYuanzhengXiaoguo"})
        client.Tap(button);
    client.Tap("OnClickZhiyeJichu");
    client.Shot("awakening-specialities");
    client.Tap("OnClickZhuanjingLvUp");
    // Crafting is opened from the specialities, and JuexingcailiaoHC crafts after the picture is
    // taken.
    client.Tap("OnClickCailiaoHecheng");
    client.Shot("awakening-crafting");
    client.Tap("JuexingcailiaoHC");
    client.Tap("OnClickXiangxiBack");
    OpenRosterAt(client, "关羽");
    client.Tap("OnClickJuexing");
    client.Tap("lianmengxunlianbtn");
    client.Shot("awakening-drills");
    // Played after the last picture, so its result is not checked by drawing.
    client.Tap("LianmengXunlianLvup");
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
    // Fills the name card's general directly, without the taps that lead there. The result of the
    // lookup is dereferenced, so the player's state must hold 赵云.
    RosterOf(client).nameCardGeneral.Init(*client.Game().state.GetWujiangByName("赵云"));
    client.Shot("name-card-general");
}

}  // namespace
}  // namespace kw::test
