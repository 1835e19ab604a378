/*
 * Shows one faction's recruiting pool at a time. A tab merely asks the channel for the pool's
 * details; UpdateZhenyingkachiInfo then takes the faction from the answer and fills the page.
 * `faction_` thus names the pool on display, and the lit tab, seal name and counts all follow from
 * it.
 */
#include "generals/recruiting/faction_page.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "ui/widgets/toggle.h"

namespace kw::generals {
namespace {

struct FactionPool {
    std::string_view name;
    const char* button;
    std::string_view sky, cast;
};

constexpr FactionPool kFactions[] = {{"魏", "OnClickWei", "night", "曹操,司马懿,典韦"},
                                     {"蜀", "OnClickShu", "dawn", "关羽,刘备,张飞"},
                                     {"吴", "OnClickWu", "day", "孙策,周瑜,孙尚香"},
                                     {"群", "OnClickQun", "dusk", "吕布,貂蝉,董卓"}};

// Null for a name outside the table, including the empty one before any details have come.
const FactionPool* Find(std::string_view faction) { return FindRow(kFactions, &FactionPool::name, faction); }

}  // namespace

// The lambdas copy `draw`, so they don't depend on the caller's function object after
// construction.
FactionPage::FactionPage(core::Game& game, const std::function<void(int)>& draw)
    : Widget("zhenyingInter"),
      game_(game),
      tabs_(Add<ui::Tabs>("factions", ui::Toggle::Style::Chip)),
      pool_(Add<PoolPage>("pool", DrawAction{"UseZhenyingJiangyin", [=] { draw(1); }},
                          DrawAction{"UseZhenyingJiangyin10", [=] { draw(10); }})),
      sealName_(pool_.pity.Add<ui::Label>("jiangyinname", ui::kCaption).Muted()),
      sealCount_(pool_.pity.Add<ui::Label>("jiangyinnum", ui::kStrong).Accent()) {
    AsColumn(ui::theme::kTight).Grow().Hidden();
    pool_.Show();
    for (const FactionPool& faction : kFactions) {
        tabs_.AddTab(faction.button, faction.name, [this, &faction] { Ask(faction.name); });
    }
}

void FactionPage::Ask(std::string_view faction) {
    // Puts the light back on the faction still on display; the tapped one is lit when its details
    // arrive.
    SelectTab();
    game_.channel.SetAction2000("getzhenyingkachiinfo", faction);
}

void FactionPage::UpdateZhenyingkachiInfo(std::string_view info) {
    PoolTexts texts;
    // The fields are title, description and rules, in that order. The title doubles as the
    // faction's name: "蜀" leads to the seal "将印*蜀" and the cast of the second row.
    Fields(info, ',').ReadFrom(0, texts.title, texts.description, texts.rules);
    faction_ = texts.title;

    const FactionPool* known = Find(faction_);
    const std::string seal = "将印*" + faction_;
    texts.currency = seal;
    // An unknown faction borrows the cast of the ordinary seal pool and keeps the default sky.
    texts.cast = known ? Split(known->cast, ',') : SealPoolTexts().cast;
    if (known) texts.sky = known->sky;
    pool_.UpdateShow(texts);
    // Needs the new `faction_`, as does the update of the counts below.
    SelectTab();
    UpdateZhenyingJangyinBaodi();
}

void FactionPage::UpdateZhenyingJangyinBaodi() {
    // Draws from other pools call this too, perhaps before any faction has been loaded; then there
    // is nothing to count.
    if (!Find(faction_)) return;
    sealName_.SetText("将印*" + faction_);
    sealCount_.SetText(game_.state.GetDaojuNumByName(sealName_.Text()));
    pool_.pity.count.SetText(PityText(game_.state, faction_));
}

void FactionPage::SelectTab() {
    const FactionPool* known = Find(faction_);
    // The row's distance from the start of the table is the tab's index, so "蜀" gives 1. This
    // holds because the tabs are added in table order; -1 lights none.
    tabs_.Select(known ? static_cast<int>(known - kFactions) : -1);
}

}  // namespace kw::generals
