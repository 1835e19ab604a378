/*
 * Runs the conquest screen and lends its panels their shared buttons, pages, pop-ups and reply
 * filters. The page's entered signal leads to InitMap, which replaces the status and the whole
 * map. After that UpdateMap patches single nodes in place, and UpdateZiyuanUI swaps the status and
 * tells its listeners. Pages made by AddPage hide the map and the controls under it while they are
 * open.
 */
#include "campaigns/conquest/taofa_manager.h"

#include "campaigns/conquest/conquest_page.h"
#include "campaigns/conquest/status_bar.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr int kSuccess = 1;

constexpr std::string_view kRules =
    "一、上洛每期十四天。拖动地图，点选领地，即可查看情报或出兵攻占。\n"
    "二、绿框是自己的领地，青框是他人的领地，黄框是已有归属的空地。\n"
    "三、领地每小时产出资源；点选自己的领地即可征收，产铜的普通领地还可屯田。\n"
    "四、大本营中可以探索、征税、锻造、训练、研究科技与征兵。\n"
    "五、完成成就可以晋升爵位。";

}  // namespace

// window is built from main and map, so the class declares both ahead of it.
TaofaManager::TaofaManager(core::Game& game, ConquestPage& page)
    : game(game),
      taofa(page.taofa),
      statusBar_(taofa.Top().Add<ConquestStatusBar>()),
      main(taofa.Body().Padding({.bottom = 6}).Add<ui::Stack>("main").Grow()),
      window(main, map, game.state),
      controls_(taofa.Footer()) {
    controls_.Rename("ui");
    AddHelp();
    // Both handlers keep this, so the manager must stay alive and in place for as long as the page
    // can signal.
    page.entered.Connect([this](std::string_view info, std::string_view resources) { InitMap(info, resources); });
    page.watched.Connect([this](std::string_view zuobiao) { window.Qianwang2(zuobiao); });
}

void TaofaManager::AddHelp() {
    auto& help = taofa.Add<ui::MessagePopup>("help", "上洛规则", "CloseHelp");
    // The lambda refers to the pop-up itself, not to the local name, so it still works after
    // AddHelp has returned.
    taofa.Corner().Add<ui::RoundButton>("OpenHelp", "?", [&help] { help.Open(kRules); });
}

void TaofaManager::InitMap(std::string_view info, std::string_view resources) {
    const MapPlace centre = MapPlace::Read(Fields(info, '|').View(1));
    const Records<TaoFaNode> nodes = ReadMapNodes(info, game.state);
    UpdateZiyuanUI(ConquestStatus(resources));
    map = ConquestMap(nodes);
    // Follows the assignment of the map, so that the window is centred on the new nodes and not on
    // the old ones.
    window.SetCenter(centre);
}

void TaofaManager::UpdateMap(const Records<TaoFaNode>& changes) {
    for (const auto& change : changes) {
        const auto known = map.GetNodeByPos(change->pos);
        // A change for a place that the present map lacks is dropped.
        if (!known) continue;
        known->guishu = change->guishu;
        known->isfight = change->isfight;
        window.Redraw(*known);
    }
}

void TaofaManager::UpdateZiyuanUI(ConquestStatus latest) {
    // Stored before the signal goes out, so that listeners who read status find the new one.
    status = std::move(latest);
    statusBar_.UpdateShow(status);
    statusChanged.Emit();
}

ui::Button& TaofaManager::AddControl(std::string name, std::string_view caption, ui::Action onTap) {
    return controls_.Add<ui::Button>(std::move(name), caption, std::move(onTap));
}

ui::Page& TaofaManager::AddPage(std::string name, std::string_view title, std::string backName) {
    ui::Page& page = taofa.Add<ui::Page>(std::move(name), title, std::move(backName), ui::Action());
    // The action needs the page, which exists only once Add has returned. An empty action
    // therefore goes in above and is replaced here.
    page.BackButton().OnTap([&page] { page.Hide(); });
    // Asks the page for its state instead of being told, so that one lambda serves both showing
    // and hiding.
    const auto follow = [this, &page] {
        main.SetShown(!page.IsSwitchedOn());
        controls_.SetShown(!page.IsSwitchedOn());
    };
    page.WhenShown(follow);
    page.WhenHidden(follow);
    return page;
}

ui::Popup& TaofaManager::AddPopup(std::string name, std::string_view title, std::string closeName) {
    ui::Popup& popup = taofa.Add<ui::Popup>(std::move(name), title, std::move(closeName), ui::Action()).Wide();
    popup.CloseButton()->OnTap([&popup] { popup.Hide(); });
    return popup;
}

ui::Action TaofaManager::Sends(std::string word, std::string arguments) {
    // The action owns copies of both strings and doesn't move them out when it runs, so it can be
    // tapped again and again.
    return [this, word = std::move(word), arguments = std::move(arguments)] {
        game.channel.SetAction2000(word, arguments);
    };
}

void TaofaManager::OnSuccess(const core::Words& words, ReplyHandler handler) {
    game.channel.OnReply(words, [handler = std::move(handler)](const core::Reply& reply) {
        // Replies of another status end here, so the handler needs no check of its own.
        if (reply.actionstatus == kSuccess) handler(reply);
    });
}

void TaofaManager::OnText(const core::Words& words, ReplyHandler handler) {
    game.channel.OnReply(words, [handler = std::move(handler)](const core::Reply& reply) {
        if (!reply.pstr.empty()) handler(reply);
    });
}

}  // namespace kw::campaigns
