/*
 * Builds the tab of the player's own city and fills it from the alliance record held by the
 * manager. The constructor lays out the widgets once and wires the buttons; each visit to the tab
 * then goes through OnClickLianmengjudian, which shows it and copies the current figures into the
 * labels. The garrison page and the war target page are members, so they live as long as the tab.
 * The button for declaring war merely sends a command, whose reply is handled by the target panel.
 */
#include "social/alliance/stronghold/stronghold_tab.h"

#include "base/text.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/scenery.h"
#include "social/alliance/stronghold/defender_views.h"
#include "social/alliance/stronghold/stronghold_rules.h"
#include "ui/art/pictures.h"

namespace kw::social {
namespace {

ui::Table& AddCityScene(ui::Column& tab) {
    ui::Stack& scene = AddScenery(tab, ui::picture::Stage("day")).Height(160);
    AddProp(scene, "icon/pine", {22, 150}, {34, 52});
    AddProp(scene, "icon/fort", {118, 154}, {184, 130});
    ui::Plate& plate = scene.Add<ui::Plate>().Fretted().Width(164).At(ui::Anchor::Right, -ui::theme::kMargin);
    return plate.Add<ui::Table>("figures", 1, ui::kBody);
}

// The item's name serves twice, as the key of its picture and in the caption: "金币" gives "今日金币".
// The returned label is the one for the amount and stays empty until UpdateLianmengjudian fills
// it.
ui::Label& AddYield(ui::Row& row, std::string name, std::string_view item) {
    ui::Row& cell = row.Add<ui::Row>().Gap(2).Padding(ui::theme::kTight).Skin("skin/well");
    cell.Add<ui::Sprite>("icon", ui::picture::Item(item)).Size(28);
    ui::Column& texts = cell.Add<ui::Column>().Grow().Gap(0);
    texts.Add<ui::Label>("caption", fmt::format("今日{}", item), ui::kSmall).Muted().OneLine();
    return texts.Add<ui::Label>(std::move(name), ui::kCaption).OneLine();
}

}  // namespace

StrongholdTab::StrongholdTab(core::Game& game, LianmengManager& manager)
    : game_(game),
      manager_(manager),
      lianmengjudian(
          manager.AddTab("lianmengjudian", "OnClickLianmengjudian", "据点", [this] { OnClickLianmengjudian(); })),
      figures_(AddCityScene(lianmengjudian)),
      chengchilevel(figures_.AddLine("chengchilevel", "城池等级")),
      fangshoushixian(figures_.AddLine("fangshoushixian", "防守时限")),
      shiqi(figures_.AddLine("shiqi", "士气")),
      body_(AddMarginColumn(lianmengjudian)),
      yield_(body_.Add<ui::Row>().Even().Gap(ui::theme::kTight)),
      mrjb(AddYield(yield_, "mrjb", "金币")),
      mrlc(AddYield(yield_, "mrlc", "粮草")),
      mrjh(AddYield(yield_, "mrjh", "金魂")),
      mryh(AddYield(yield_, "mryh", "原魂")),
      commander_(body_.Add<CommanderPlate>("zhushuai")),
      xianfenglistGrid(body_.Add<ui::List<XianfengListPref>>("xianfenglistGrid").WhenEmpty("还没有先锋")),
      garrison_(game, manager),
      targets_(game, manager) {
    ui::Row& buttons = body_.Add<ui::Row>().Even();
    buttons.Add<ui::Button>("OpenLianmengjudianshezhi", "守备", [this] { garrison_.OpenLianmengjudianshezhi(); });
    buttons.Add<ui::Button>("Gongdajudian", "前往战场", Sends(game, "gongdajudian"));
    buttons.Add<ui::Button>("OnClickXuanzhan", "宣战", Sends(game, "getlianmenginfo")).Main();
    // The reply's text goes to the manager before the tab is redrawn, because the redraw reads
    // manager_.lianmeng. The callback holds this, so the tab must stay at its address while
    // replies can arrive.
    OnReplyText(game, "lianmengshoubei", ReplyWhen::Successful, [this](const std::string& info) {
        manager_.OpenLianmeng(info);
        OnClickLianmengjudian();
    });
}

void StrongholdTab::OnClickLianmengjudian() {
    manager_.ShowTab(LianmengManager::Tab::Stronghold);
    UpdateLianmengjudian();
}

// Needs manager_.lianmeng to be set, as it is dereferenced without a check. The leader, by
// contrast, may be null, and then the plate and both of its line-ups are left blank.
void StrongholdTab::UpdateLianmengjudian() {
    const core::Lianmeng& alliance = *manager_.lianmeng;
    chengchilevel.SetText(fmt::format("Lv.{}", alliance.chengchilevel));
    fangshoushixian.SetText(fmt::format("{}秒", DefenceSeconds(alliance)));
    shiqi.SetText(alliance.shiqi);
    mrjb.SetText(alliance.mrjb);
    mrlc.SetText(alliance.mrlc);
    mrjh.SetText(alliance.mrjh);
    mryh.SetText(alliance.mryh);

    const auto leader = alliance.Getmengzhu();
    commander_.ShowCommander(leader.get(), "lv.");
    commander_.zhenrong1.SetText(leader ? leader->LineUp(0) : "");
    commander_.zhenrong2.SetText(leader ? leader->LineUp(1) : "");

    // A copy of the list, so that dropping the leader here does not remove him from the alliance's
    // own members.
    auto vanguards = alliance.members;
    std::erase_if(vanguards, [](const auto& member) { return member->zhiwu == core::kLeaderOffice; });
    // No attack is passed along, so these rows appear as our own defenders, without the attack
    // button.
    xianfenglistGrid.Show(vanguards, game_.state);
}

}  // namespace kw::social
