/*
 * Shows a filtered list of generals and opens the details of the card that is picked. The list is
 * held in the shared state: when it is empty, opening sends a request and the reply opens the
 * page, while later openings use what is held. Each change of the filters sorts and filters that
 * list again and passes the result to the grid.
 */
#include "generals/codex/codex_page.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/general_card.h"
#include "core/widgets/recycling_grid.h"
#include "generals/list/filter_bars.h"
#include "ui/widgets/page.h"

namespace kw::generals {

/// A general's card in the codex.
class WujiangtujianPref : public ui::Widget<WujiangtujianPref, core::GeneralCard> {
public:
    WujiangtujianPref() : Widget("WujiangtujianPref") {}
};

CodexPage::CodexPage(core::Game& game)
    : game_(game),
      wujiangtujianinter(game.screens.kwgame.Add<ui::Page>("wujiangtujianinter", "武将图鉴", "CloseWujiangTujian",
                                                           [this] { CloseWujiangTujian(); })),
      count_(wujiangtujianinter.Corner().Padding(ui::theme::kTight, 0).Add<ui::Label>("count", ui::kCaption)),
      filters_(wujiangtujianinter.Body().Gap(0).Add<FilterBars>([this] { UpdateWujiangtujian(); }, "TJ")),
      wujiangtujiangrid(wujiangtujianinter.Body().Add<core::RecyclingGrid<WujiangtujianPref>>(
          "wujiangtujiangrid", 4, core::GeneralCard::kSize.height)),
      details_(game) {
    wujiangtujiangrid.WhenEmpty("没有符合条件的武将");
    wujiangtujiangrid.OnPick([this](WujiangtujianPref& card) { details_.UpdateShowWujiangQingbao(card.wj); });

    game.channel.OnReply({"getwujiangtujian", "updatewujiangtujian"}, [this](const core::Reply& reply) {
        // An empty reply keeps the list already held.
        if (reply.pstr.empty()) return;
        game_.state.InitWujiangTujian(reply.pstr);
        // Just the answer to the page's own request opens it; an update fills the store without
        // bringing the page up.
        if (reply.testpa == "getwujiangtujian") OpenWujiangTujian();
    });
}

void CodexPage::GetWujiangTujian() {
    if (!game_.state.wujiangtujians.empty()) return OpenWujiangTujian();
    game_.channel.SetAction2000("getwujiangtujian");
}

void CodexPage::OpenWujiangTujian() {
    // Closes details left from an earlier visit, so that the codex opens on its list.
    details_.CloseWujiangDesc();
    wujiangtujianinter.Show();
    filters_.Reset();
    UpdateWujiangtujian();
}

void CodexPage::CloseWujiangTujian() {
    wujiangtujianinter.Hide();
    details_.CloseWujiangDesc();
}

void CodexPage::UpdateWujiangtujian() {
    WujiangListSort(game_.state.wujiangtujians);
    GeneralRecords listed = filters_.Filter().Apply(game_.state.wujiangtujians);
    // Count before the next line, which moves the list away.
    count_.SetText(fmt::format("共{}名", listed.size()));
    wujiangtujiangrid.Show(std::move(listed));
}

}  // namespace kw::generals
