/*
 * Keeps track of the node the player has tapped and shows one of two panels for it: one for a free
 * or own node, the other for a rival's. The choice is held as a pointer to a view of the map
 * window, and those views are reused for other nodes, so it is dropped whenever the window
 * announces a move. The panels' buttons act through SendForChosen or Attack, which look the node
 * up at the moment of the tap. An attack first asks the server for health figures, and the reply
 * opens the next screen.
 */
#include "campaigns/conquest/map/node_choice.h"

#include <fmt/format.h>

#include "campaigns/conquest/map/taofanode_manager.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/yuanzheng_zhandoujilu_pref.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// These captions are also state: GongzhanOrFangqi compares the button's text with kCapture to
// decide what a tap does.
constexpr std::string_view kCapture = "攻占", kGiveUp = "放弃";
constexpr ui::Extent kPanelSize{330, 82};
/// From the chosen view's centre to the panel's.
constexpr float kPanelRise = 0.17f * ui::kPixelsPerUnit;

ui::Button& AddAction(ui::Row& buttons, std::string name, std::string_view caption, ui::Action onTap) {
    return buttons.Add<ui::Button>(std::move(name), caption, std::move(onTap)).Compact();
}

}  // namespace

// Both panels must be built before gongzhanorfangqi and fname, which are added inside them.
NodeChoice::NodeChoice(TaofaManager& manager)
    : manager_(manager),
      xiangxi(AddDetails("xiangxi", "choosezuobiaoandname")),
      fxiangxi(AddDetails("fxiangxi", "fchoosezuobiaoandname")),
      gongzhanorfangqi(
          AddAction(xiangxi.buttons, "GongzhanOrFangqi", kCapture, [this] { GongzhanOrFangqi(); }).Main().Caption()),
      fname(fxiangxi.heading.Add<ui::Label>("fname", ui::kCaption).OneLine()) {
    // The member is the button's caption label, so this names the label and leaves the button's
    // own name alone.
    gongzhanorfangqi.Rename("gongzhanorfangqi");
    AddAction(fxiangxi.buttons, "Gongzhan", kCapture, [this] { Gongzhan(); }).Main();
    AddBattleLog();

    manager.window.tapped.Connect([this](TaofanodeManager& view) { ChooseNode(view); });
    // The signal comes before the views change, so the old view is still showing the chosen node
    // when its mark is removed.
    manager.window.moving.Connect([this] { Deselect(); });
    manager.OnText("getshangluowjhp", [&game = manager.game](const core::Reply& reply) {
        game.state.yuanzhenghps = Split(reply.pstr, '_');
        game.screens.ShangluoChuzhan();
    });
}

// Builds the part common to both panels. The constructor adds the capture button afterwards, so it
// comes last in each row.
NodeChoice::Details NodeChoice::AddDetails(std::string name, std::string placeName) {
    ui::Plate& panel = manager_.main.Add<ui::Plate>(std::move(name));
    panel.At(ui::Anchor::Top).Size(kPanelSize.width, kPanelSize.height).Padding({8, 12, 4, 12}).Gap(2);
    panel.Blocking().OwnPanel().Hidden();
    ui::Row& heading = panel.Add<ui::Row>();
    ui::Label& place = heading.Add<ui::Label>(std::move(placeName)).Accent().Bold().OneLine().Grow();
    ui::Row& buttons = panel.Add<ui::Row>().Even().Gap(6);
    AddAction(buttons, "Qingbao", "情报", [this] { intelAsked.Emit(); });
    AddAction(buttons, "OnClickOpenShangluozhandoujilu", "战报", [this] { SendForChosen("openshangluozhandoujilu"); });
    return {panel, heading, place, buttons, AddAction(buttons, "QuanliGongzhan", "全力", [this] { QuanliGongzhan(); })};
}

void NodeChoice::AddBattleLog() {
    ui::Popup& log = manager_.AddPopup("shangluozhandoujilu", "战斗记录", "CloseZhandoujilu").WindowHeight(520);
    auto& rows = log.Body().Add<ui::List<core::YuanzhengZhandoujiluPref>>("shangluozhandoujilugrid");
    manager_.OnText("openshangluozhandoujilu", [&log, &rows](const core::Reply& reply) {
        rows.Show(ReadRecords<core::AttackLogLine>(reply.pstr, '_'));
        log.Show();
    });
}

// Returns a shared pointer, so a caller's node stays alive even if the view is given another one
// meanwhile.
std::shared_ptr<TaoFaNode> NodeChoice::Chosen() const { return choosenodemanager ? choosenodemanager->node : nullptr; }

bool NodeChoice::SendForChosen(std::string_view word) {
    const auto node = Chosen();
    return node && manager_.game.channel.SetAction2000(word, node->pos.Text());
}

void NodeChoice::HidePanels() {
    xiangxi.panel.Hide();
    fxiangxi.panel.Hide();
}

void NodeChoice::Deselect() {
    HidePanels();
    // Clears the member before touching the view; a repeated call then only hides the panels.
    TaofanodeManager* view = std::exchange(choosenodemanager, nullptr);
    if (!view) return;
    view->SetChosen(false);
    view->UpdateShow(view->node);
}

void NodeChoice::ChooseNode(TaofanodeManager& tanm) {
    TaoFaNode& node = *tanm.node;
    // Refused before Deselect, so tapping impassable land leaves the earlier choice standing. The
    // node itself is not checked for null, as the window emits tapped only for views that have
    // one.
    if (node.IsImpassable()) return manager_.game.tips.Add("特殊地形无法选取");
    Deselect();
    choosenodemanager = &tanm;
    tanm.SetChosen(true);

    const bool held = !node.guishu.empty();
    if (held && !IsOwn(node, manager_.game.state)) {
        fname.SetText(node.guishu);
        return ShowDetails(fxiangxi);
    }
    // Collects the levy as a side effect of choosing an own node. It needs choosenodemanager to be
    // set already, because SendForChosen reads it.
    if (held) Zhengshou(node);
    gongzhanorfangqi.SetText(held ? kGiveUp : kCapture);
    xiangxi.allOut.SetShown(!held);
    ShowDetails(xiangxi);
}

void NodeChoice::ShowDetails(const Details& details) {
    const TaoFaNode& node = *choosenodemanager->node;
    details.place.SetText(fmt::format("{}({})", node.name, node.pos.Text()));
    // The top edge of a panel centred on the view. With a height of 82, a view centred at y 41
    // gives 0, which is less than kPanelRise, so the panel goes below.
    const float level = manager_.main.ToLocal(choosenodemanager->Bounds().Centre()).y - kPanelSize.height / 2;
    // Under the view when there is no room above it.
    details.panel.SetOffset({0, std::round(level >= kPanelRise ? level - kPanelRise : level + kPanelRise)});
    details.panel.Show();
}

void NodeChoice::Zhengshou(TaoFaNode& node) {
    // Marked as sent only when the request went out, so a failed one is tried again at the next
    // tap and a successful one is not repeated.
    if (node.issendjiangli == "0" && SendForChosen("shangluozhengshou")) node.issendjiangli = "1";
}

void NodeChoice::Attack(bool allOut) {
    const auto node = Chosen();
    if (!node) return;
    // The target and the mode are stored before the request, so they are in place when its reply
    // opens the next screen.
    manager_.game.state.targetid = node->pos.Text();
    manager_.game.state.yuanzhengisquanli = allOut;
    manager_.game.channel.SetAction2000("getshangluowjhp");
}

void NodeChoice::GongzhanOrFangqi() { gongzhanorfangqi.Text() == kCapture ? Gongzhan() : FangqiLingdi(); }

}  // namespace kw::campaigns
