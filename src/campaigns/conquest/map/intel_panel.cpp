/*
 * Shows the chosen node's intelligence in a popup and applies the server replies that change the
 * map. A request goes out through NodeChoice when its intelAsked signal fires, and the popup opens
 * only when the reply arrives for a node that is still chosen. Later update replies redraw the
 * open popup in place through ShowNode, which also writes the new record into the node itself. The
 * choice belongs to NodeChoice; this class keeps only the node it last asked about.
 */
#include "campaigns/conquest/map/intel_panel.h"

#include <fmt/format.h>

#include "base/log.h"
#include "campaigns/conquest/map/node_choice.h"
#include "campaigns/conquest/map/taofa_zhujun_pref.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// Adds the caption before the count and returns the count's label, so that one member initialiser
// can build both in the right order.
ui::Label& AddFarmingCount(ui::Row& row) {
    row.Add<ui::Label>("caption", "屯田次数").Muted();
    return row.Add<ui::Label>("tuntiannum").Accent().Grow();
}

}  // namespace

// Widgets are created while the members are initialised, which follows their declaration order in
// the class. Moving a declaration there reorders the layout, and a container such as sheet_ or
// countdown_ must stay ahead of the members that add to it.
NodeIntelPanel::NodeIntelPanel(TaofaManager& manager, NodeChoice& choice)
    : manager_(manager),
      choice_(choice),
      qingbao(manager.AddPopup("qingbao", "领地情报", "CloseNodeQingbao")),
      sheet_(qingbao.Body().Add<ui::Parchment>()),
      heading_(sheet_.Add<ui::Row>()),
      qingbaoNameAndLevel(heading_.Add<ui::Label>("qingbaoNameAndLevel", ui::kStrong).Accent().OneLine().Grow()),
      zuobiao(heading_.Add<ui::Label>("zuobiao")),
      facts_(sheet_.Add<ui::Table>("facts")),
      guishu(facts_.AddLine("guishu", "归属")),
      lingditype(facts_.AddLine("lingditype", "类型")),
      ziyuantype(facts_.AddLine("ziyuantype", "资源")),
      chanliang(facts_.AddLine("chanliang", "产量")),
      zhiyechanchu(sheet_.Add<ui::Table>("professionYield", 1).AddLine("zhiyechanchu", "职业产出")),
      countdown_(qingbao.Body().Add<ui::Row>().Justify(ui::Align::Centre)),
      yjtmel(countdown_.Add<ui::Label>("yjtmel", "援军抵达").Muted()),
      yuanjuntime(countdown_.Add<ui::Label>("yuanjuntime", ui::kStrong).Ink(ui::theme::kBad)),
      zhujungrid(qingbao.Body().Add<ui::List<TaofaZhujunPref>>("zhujungrid").WhenEmpty("没有驻军").MinHeight(60)),
      tuntianxuanxiang(qingbao.Body().Add<ui::Row>("tuntianxuanxiang")),
      tuntiannum(AddFarmingCount(tuntianxuanxiang)) {
    tuntianxuanxiang.Add<ui::Button>("Tuntian", "屯田", [this] { choice_.SendForChosen("tuntian"); }).Main().Width(120);
    qingbao.CloseButton()->OnTap([this] { CloseNodeQingbao(); });
    // The remaining time is worked out from the clock on each frame, so it runs down without
    // further replies.
    qingbao.EachFrame([this](float) { ShowCountdown(); });
    choice.intelAsked.Connect([this] { Qingbao(); });
    // Hiding is enough here, because NodeChoice listens to the same signal and drops the choice
    // itself.
    manager.window.moving.Connect([this] { qingbao.Hide(); });
    AddReplies();
}

void NodeIntelPanel::AddReplies() {
    manager_.OnText("getshangluonodeqingbao", [this](const core::Reply& reply) { InitNodeQingbao(reply.pstr); });
    manager_.OnSuccess({"updateshangluo", "tuntian", "shangluozhengshou"}, [this](const core::Reply& reply) {
        // The map and the status are updated whether or not the popup is open; only the
        // intelligence in pstr3 depends on it.
        ApplyUpdate(reply);
        if (reply.pstr3.empty()) return;
        LogDebug("{}", reply.pstr3);
        if (qingbao.IsSwitchedOn()) UpdateNodeQingbao(reply.pstr3);
    });
    // A second handler for two of the three words above: updateshangluo is left out, so its
    // replies raise no tip here.
    manager_.OnSuccess({"tuntian", "shangluozhengshou"}, [this](const core::Reply& reply) {
        if (!reply.pstr4.empty()) manager_.game.tips.Add(reply.pstr4);
    });
    manager_.OnSuccess("fangqishangluonode", [this](const core::Reply& reply) {
        // Deselects first, so that the update from the abandoned node's reply runs with nothing
        // chosen.
        CloseNodeQingbao();
        ApplyUpdate(reply);
        manager_.game.tips.Add("放弃完毕");
    });
}

void NodeIntelPanel::ApplyUpdate(const core::Reply& reply) {
    manager_.UpdateMap(ReadMapNodes(reply.pstr, manager_.game.state));
    manager_.UpdateZiyuanUI(ConquestStatus(reply.pstr2));
}

// The comma after the centre stays even when no node follows. With the centre at 40,52 and node
// 41,50 open this gives "40,52,41,50"; with the popup closed, "40,52,".
std::string NodeIntelPanel::PollArgument() const {
    const auto node = qingbao.IsSwitchedOn() ? choice_.Chosen() : nullptr;
    return manager_.window.GetCenterNodePos().Text() + "," + (node ? node->pos.Text() : "");
}

void NodeIntelPanel::Qingbao() {
    // Remembered only if the request went out, since InitNodeQingbao matches the reply against it.
    if (choice_.SendForChosen("getshangluonodeqingbao")) asked_ = choice_.Chosen();
}

void NodeIntelPanel::InitNodeQingbao(std::string_view info) {
    // A node that was chosen while the reply was on its way must not be overwritten with another's record.
    if (!asked_ || asked_ != choice_.Chosen()) return;
    zhujungrid.Show(ShowNode(*asked_, info));
    choice_.HidePanels();
    qingbao.Show();
}

void NodeIntelPanel::UpdateNodeQingbao(std::string_view info) {
    const auto node = choice_.Chosen();
    if (!node) return;
    const std::vector<GarrisonTroop> troops = ShowNode(*node, info);
    const auto& rows = zhujungrid.Rows();
    // Rewrites rows that exist and neither adds nor removes any; the smaller size bounds the index
    // for both lists.
    for (std::size_t index = 0; index < std::min(rows.size(), troops.size()); ++index) {
        rows[index]->UpdateShow(troops[index]);
    }
}

void NodeIntelPanel::CloseNodeQingbao() {
    qingbao.Hide();
    choice_.Deselect();
}

std::vector<GarrisonTroop> NodeIntelPanel::ShowNode(TaoFaNode& node, std::string_view info) {
    const Fields parts(info, '|');
    // Part 0 is the node's own record and each later part is one troop: "a|b|c" gives two troops,
    // from b and c.
    std::vector<GarrisonTroop> troops(parts.begin() + 1, parts.end());
    // Must come before the labels are set, as they read the node's fields and not the text.
    node.Updatenode(info, manager_.game.state);

    qingbaoNameAndLevel.SetText(fmt::format("{} Lv.{}", node.name, node.lv));
    zuobiao.SetText(fmt::format("({})", node.pos.Text()));
    guishu.SetText(node.guishu);
    lingditype.SetText(node.type);
    ziyuantype.SetText(node.ziyuantype);
    chanliang.SetText(fmt::format("{}/小时", node.chanliang));
    zhiyechanchu.SetText(fmt::format("{}:{}/小时", node.zhiyechanchu, node.zhiyechanliang));
    // Farming is offered only on an ordinary node whose resource is copper.
    tuntianxuanxiang.SetShown(node.IsOrdinary() && node.ziyuantype == "铜");
    tuntiannum.SetText(manager_.status.GetShangluoItemNum("屯田次数"));
    ShowCountdown();
    return troops;
}

void NodeIntelPanel::ShowCountdown() {
    const auto node = choice_.Chosen();
    const bool awaited = node && node->isneedyuanjun == "1";
    // Zero stands for "nothing to await": no chosen node, or no reinforcement needed. A moment
    // already past gives a negative number, and both cases hide the row below.
    const std::int64_t seconds = awaited ? (node->beattacktime - manager_.game.state.GetNowTime()).totalSeconds : 0;
    countdown_.SetShown(seconds > 0);
    if (seconds > 0) yuanjuntime.SetText(MinutesAndSeconds(seconds));
}

}  // namespace kw::campaigns
