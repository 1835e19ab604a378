/*
 * Fills the recycling half of the workshop, where marked souls are turned into gold and materials.
 * The marks live on the soul records in the game state, so the totals are recounted from there
 * whenever a mark may have changed. The main button sends the ids of the marked souls, while a
 * shortcut button sends just its word. Replies to both kinds end in OnRecycled, which drops the
 * recycled souls and redraws the bag, the holdings and the totals.
 */
#include "generals/souls/recycle_panel.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/jianghun_info_manager.h"
#include "generals/souls/soul_bag.h"
#include "generals/souls/soul_page.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::Jianghun;
using ui::Label;

/// The server chooses the souls of each.
struct Shortcut {
    const char* name;
    std::string_view caption, word;
};

// Each word is both the request that the button sends and the reply that the constructor listens
// for, so a new row needs no other code.
constexpr Shortcut kShortcuts[] = {
    {"Huishou3Jianghun", "回收三星", "huishou3jianghun"},
    {"Huishou4Jianghun", "回收四星", "huishou4jianghun"},
    {"Huishou5Jianghun", "回收五星", "huishou5jianghun"},
    {"HuishouqizhiJianghun", "回收弃置", "huishouqizhijianghun"},
    {"HuishouAllJianghun", "全部回收", "huishoualljianghun"},
};

// Ties a total's label to the getter that tells how much of the item one soul gives.
struct Yield {
    const char* name;
    std::string_view item;
    int (Jianghun::*amount)() const;
};

// The order here is the order of the lines and of yields_, which ShowTotals matches by index.
constexpr Yield kYields[] = {
    {"getmoney", "金币", &Jianghun::GetHSMoney},   {"canhunnum", "残魂", &Jianghun::GetHSCanhun},
    {"jinhunnum", "金魂", &Jianghun::GetHSJinhun}, {"yuanhunnum", "原魂", &Jianghun::GetHSYuanhun},
    {"jiehunnum", "劫魂", &Jianghun::GetHSJiehun},
};

}  // namespace

RecyclePanel::RecyclePanel(core::Game& game, MyWujiangsManager& screen, SoulPage& page, SoulWorkshop& workshop,
                           JianghunInfoManager& info)
    : game_(game),
      workshop_(workshop),
      half_(workshop.AddHalf("jianghunhs", "将魂回收", "HuishouJianghun", "回收", ui::kScreen.Centre().x)) {
    // AddTotals creates the labels that ShowTotals writes to, so it must have run before any of
    // the handlers below can fire.
    AddShortcuts();
    AddTotals();
    half_.action.OnTap([this] { HuishouJianghun(); });
    half_.onToggle = [this](const auto&) { ShowTotals(); };
    half_.onAllCancel = [this] { ShowTotals(); };
    info.discardMarkChanged.Connect([this] { ShowTotals(); });

    const auto open = [this, &screen] {
        if (!screen.IsCovered()) workshop_.Open(half_);
    };
    page.Footer().Add<ui::Button>("Huishou", "回收", open).SetOrder(0);

    const auto onRecycled = [this](const core::Reply& reply) { OnRecycled(reply); };
    game.channel.OnReply("huishoujianghun", onRecycled);
    for (const Shortcut& shortcut : kShortcuts) game.channel.OnReply(shortcut.word, onRecycled);
}

void RecyclePanel::AddShortcuts() {
    half_.stage.Add<ui::Sprite>("emblem", ui::picture::Soul("炼", ui::theme::kVermilion))
        .Size(96)
        .At(ui::Anchor::Top, 0, 39);
    auto& plate = half_.stage.Add<ui::Plate>().Width(ui::theme::kContentWidth).At(ui::Anchor::Bottom, 0, -8);
    plate.Gap(0).Padding(ui::theme::kGap, 6);
    plate.Add<Label>("hint", "长按将魂，可一并选中未强化的五星及以下将魂", ui::kCaption).Muted().Centred();
    auto& buttons = plate.Add<ui::Row>().Even().Gap(3);
    for (const Shortcut& shortcut : kShortcuts) {
        // Capturing the row by reference is sound because kShortcuts has static storage and
        // outlives the buttons.
        const auto send = [this, &shortcut] { game_.channel.SetAction2000(shortcut.word); };
        buttons.Add<ui::Button>(shortcut.name, shortcut.caption, send).Compact().Padding(ui::theme::kTight, 0);
    }
}

void RecyclePanel::AddTotals() {
    auto& table = half_.summary.Add<ui::Table>("totals", 3);
    hsnum = &table.AddLine("hsnum", "已选");
    for (const Yield& yield : kYields) yields_.push_back(&table.AddLine(yield.name, yield.item));
}

// The member pointer serves as the predicate: the algorithm invokes it through each record's
// pointer, so no lambda is needed.
SoulRecords RecyclePanel::Marked() const {
    SoulRecords marked;
    std::ranges::copy_if(game_.state.jianghuns, std::back_inserter(marked), &Jianghun::isSelect);
    return marked;
}

// Adds up each yield over the marked souls: two souls worth 100 and 250 gold show 2 chosen and 350
// gold. With none marked, every line shows 0.
void RecyclePanel::ShowTotals() {
    const SoulRecords marked = Marked();
    hsnum->SetText(std::ssize(marked));
    for (std::size_t i = 0; i < yields_.size(); ++i) {
        int total = 0;
        for (const auto& soul : marked) total += std::invoke(kYields[i].amount, *soul);
        yields_[i]->SetText(total);
    }
}

// Sends the ids joined by commas, as in "12,40". Nothing is removed until the reply comes.
void RecyclePanel::HuishouJianghun() {
    std::vector<std::string> ids;
    for (const auto& soul : Marked()) ids.push_back(soul->id);
    game_.channel.SetAction2000("huishoujianghun", Join(ids, ","));
}

void RecyclePanel::OnRecycled(const core::Reply& reply) {
    // Must come first: the bag and the totals are drawn from the state, and a removed soul that
    // was marked would otherwise still be counted.
    game_.state.JianghunRemoves(reply.pstr);
    workshop_.bag.ShowAll();
    workshop_.UpdateHoldings();
    ShowTotals();
}

}  // namespace kw::generals
