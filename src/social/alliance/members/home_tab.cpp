/*
 * Fills the alliance's home tab and handles its requests, expulsions and quitting. It keeps no
 * copy of the record: drawing reads manager_.lianmeng afresh, and the manager's `opened` signal
 * sets off a redraw when a new one arrives. Dangerous actions go through a confirmation pop-up,
 * which sends the command, and the visible result comes back through the manager's reply handlers.
 */
#include "social/alliance/members/home_tab.h"

#include "base/text.h"
#include "core/records/lianmeng.h"
#include "core/shell/popup_guard.h"
#include "core/state/kw_manager.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/members/member_rows.h"
#include "social/alliance/scenery.h"
#include "ui/art/pictures.h"

namespace kw::social {
namespace {

// Draws the hall's scene and gives back the plate at its right side, which the constructor fills
// with the alliance's standing.
ui::Plate& AddHallScene(ui::Column& tab) {
    ui::Stack& scene = AddScenery(tab, ui::picture::Stage("dusk")).Height(186);
    AddProp(scene, "icon/hall", {104, 118}, {122, 70});
    AddProp(scene, "icon/hall", {104, 176}, {186, 106});
    for (const float x : {20.0f, 198.0f}) AddProp(scene, "icon/flag", {x, 180}, {36, 45});
    return scene.Add<ui::Plate>().Fretted().Width(176).Gap(2).Padding(16, 12).At(ui::Anchor::Right,
                                                                                 -ui::theme::kMargin);
}

}  // namespace

// Must make the first AddTab call on the manager, as Tab::Home has index 0. As in the shop, the
// initialisers follow the header's order of declaration, and parents have to come before the
// children added to them.
AllianceHomeTab::AllianceHomeTab(core::Game& game, LianmengManager& manager)
    : game_(game),
      manager_(manager),
      lianmengzhuye(
          manager.AddTab("lianmengzhuye", "OnClickLianmengzhuye", "主页", [this] { OnClickLianmengzhuye(); })),
      standing_(AddHallScene(lianmengzhuye)),
      heading_(standing_.Add<ui::Row>()),
      emblem_(heading_.Add<AllianceEmblem>()),
      lmduanwei(heading_.Add<ui::Label>("lmduanwei", ui::kStrong).OneLine().Centred().Grow()),
      figures_(standing_.Add<ui::Table>("figures", 1).Gap(0)),
      lmpoint(figures_.AddLine("lmpoint", "积分")),
      memberCount_(figures_.AddLine("renshu", "成员")),
      gongxun(figures_.AddLine("gongxun", "联盟功勋")),
      gold(figures_.AddLine("gold", "联盟资金")),
      body_(AddMarginColumn(lianmengzhuye)),
      own_(body_.Add<ui::Parchment>().AsRow().Even().Padding(14, ui::theme::kGap)),
      personzonggongxian(AddFigureCell(own_, "personzonggongxian", "我的总贡献")),
      personshangzhougongxian(AddFigureCell(own_, "personshangzhougongxian", "上周贡献")),
      persongongxun(AddFigureCell(own_, "persongongxun", "我的功勋")),
      members_(body_.Add<ui::List<LianmengMemberPref>>("memberGrid")),
      buttons_(body_.Add<ui::Row>().Even()),
      quit_(buttons_.Add<ui::Button>("OpenQuitSure", "", [this] { OpenQuitSure(); })),
      requestCount_(buttons_.Add<ui::Button>("OpenRequestInfo", "申请", [this] { OpenRequestInfo(); })
                        .Add<ui::Badge>("requests")),
      requestinter(AddListPopup(manager.lianmengmain, "requestinter", "入盟申请", "CloseRequestinfo")),
      requests_(requestinter.Body().Add<ui::List<LianmengRequestPref>>("requestGrid").WhenEmpty("暂无入盟申请")),
      quitsure(manager.lianmengmain.Add<ui::MessagePopup>("quitsure", "", "CloseQuitSure")),
      zhuchusureInter(manager.lianmengmain.Add<ui::MessagePopup>("zhuchusureInter", "逐出成员", "CloseZhuchuInter",
                                                                 "zhuchusurelabel")) {
    quit_.Caption().Rename("quitlianmengL");
    buttons_.Add<ui::Button>("LianmengZhuzi", "注资", Sends(game, "lianmengzhuzi"));
    buttons_.Add<ui::Button>("Kaolaolianmeng", "犒劳", Sends(game, "kaolaolianmeng")).Main();
    quitsure.Asking("CloseQuitSure", "Quitlianmeng", Sends(game, "quitlianmeng"));
    // The confirmation stays open while a guarding pop-up keeps it from acting.
    zhuchusureInter.Footer().Add<ui::Button>("CloseZhuchuInter", "取消", [this] { zhuchusureInter.Hide(); });
    zhuchusureInter.Footer().Add<ui::Button>("SureZhuchuMember", "确定", [this] { SureZhuchuMember(); }).Main();
    game.guard.Watch(requestinter);
    // A new record may change the requests, so the list drawn from the old one is closed instead
    // of updated. The screen also returns to this tab, even if another was chosen.
    manager.opened.Connect([this] {
        requestinter.Hide();
        OnClickLianmengzhuye();
    });
}

void AllianceHomeTab::OnClickLianmengzhuye() {
    manager_.ShowTab(LianmengManager::Tab::Home);
    UpdateLianmengMain();
}

// Draws the tab from the held record, which is never null but is empty before the first reply.
void AllianceHomeTab::UpdateLianmengMain() {
    const core::Lianmeng& alliance = *manager_.lianmeng;
    emblem_.UpdateShow(alliance.name, alliance.chengchilevel);
    manager_.ShowTier(lmduanwei);
    lmpoint.SetText(alliance.point);
    memberCount_.SetText(MemberCountText(alliance));
    gongxun.SetText(alliance.gongxun);
    gold.SetText(alliance.gold);

    // The player's own figures are not in the alliance's record; they are counted like items in
    // the game state, under these names.
    personzonggongxian.SetText(game_.state.GetDaojuNumByName("总贡献"));
    personshangzhougongxian.SetText(game_.state.GetDaojuNumByName("上周贡献"));
    persongongxun.SetText(game_.state.GetDaojuNumByName("功勋"));

    // Rows get the player's own post along with the members. Their expel action leads to a
    // confirmation and sends nothing yet.
    members_.Show(alliance.members, game_, alliance.Getzhiwu(manager_.LordName()),
                  [this](const core::LianmengMember& member) { OnClickZhuchuSure(member); });
    // This caption is also the source of the wording in OpenQuitSure, so changing it changes the
    // question there.
    quit_.SetCaption(manager_.IsLeader() ? "解散联盟" : "退出联盟");
    requestCount_.SetCount(static_cast<int>(alliance.request.size()));
}

// Builds the list anew from the record's request texts at every opening, turning each text into a
// JoinRequest.
void AllianceHomeTab::OpenRequestInfo() {
    const auto& texts = manager_.lianmeng->request;
    requests_.Show(std::vector<JoinRequest>(texts.begin(), texts.end()), game_);
    requestinter.Show();
}

// Keeps the id rather than the member, because the record that owns the member can be replaced
// while the question is open.
void AllianceHomeTab::OnClickZhuchuSure(const core::LianmengMember& member) {
    willzhuchumemberid = member.id;
    zhuchusureInter.Open(fmt::format("确定要逐出{}吗？", member.name));
}

// Sends the id kept by OnClickZhuchuSure. The member's row stays until the successful reply brings
// a new record and the tab is redrawn.
void AllianceHomeTab::SureZhuchuMember() {
    if (game_.guard.IsFriendInterActive()) return;
    game_.channel.SetAction2000("zhuchulianmeng", willzhuchumemberid);
    zhuchusureInter.Hide();
}

// Takes title and question from the button's current caption, so both match the player's role.
// With 退出联盟 on the button, the question reads 确定要退出联盟吗？; a leader is asked about 解散联盟.
void AllianceHomeTab::OpenQuitSure() {
    const std::string& deed = quit_.Caption().Text();
    quitsure.SetTitle(deed);
    quitsure.Open(fmt::format("确定要{}吗？", deed));
}

}  // namespace kw::social
