/*
 * Shows totals for the users registered in a chosen range. The constructor makes one label for
 * each figure; a press of the button reads the dates, filters the dump held by the statistics
 * screen and fills the labels. A new dump therefore shows only after the next press, and a wrong
 * date leaves the old totals standing.
 */
#include "operator/statistics/summary_page.h"

#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "operator/console/guanli_manager.h"
#include "operator/statistics/date_form.h"
#include "operator/statistics/fenxi_manager.h"
#include "operator/statistics/summary.h"

namespace kw::console {

// The page has to be initialised before dates_, which is built in its body. The back handler may
// name kwuserinter while that is still being set, because it reads it only when called.
SummaryPage::SummaryPage(core::Game& game, GuanliManager& console, const FenxiManager& statistics)
    : game_(game),
      statistics_(statistics),
      kwuserinter(game.screens.guanli.Add<ui::Page>("kwuserinter", "用户概况", "BackMain",
                                                    [this, &console] { console.BackFrom(kwuserinter); })),
      dates_(kwuserinter.Body().Add<DateForm>(game)) {
    console.AddSubPage("OpenKWuserinter", "用户概况", kwuserinter);
    ui::Parchment& sheet = kwuserinter.Body().Add<ui::Parchment>().Grow();
    ui::Row& heading = sheet.Add<ui::Row>().Justify(ui::Align::Stretch);
    heading.Add<ui::Label>("source", "取自最近一次数据分析", ui::kCaption).Muted();
    heading.Add<ui::Label>("columns", "1.0至2.0版  其它  合计", ui::kCaption).Muted();
    sheet.Add<ui::Divider>();
    ui::Table& table = sheet.Add<ui::ScrollView>("figures").Content().Add<ui::Table>("table", 1, ui::kBody).Gap(1);
    for (const Figure& figure : SummaryFigures()) figures_.push_back(&table.AddLine(figure.name, figure.caption));
    kwuserinter.Footer().Add<ui::Button>("UpdateKWUSER", "统计", [this] { UpdateKWUSER(); }).Main();
}

void SummaryPage::UpdateKWUSER() {
    const auto days = dates_.Read();
    if (!days) return;
    const Users users = RegisteredIn(statistics_.Dump(), *days);
    // The labels were added in the order of SummaryFigures, so walking both in step pairs each
    // with its own figure. That holds only while the two have the same length.
    for (auto label = figures_.begin(); const Figure& figure : SummaryFigures()) {
        (*label++)->SetText(figure.Text(users, game_.state.DeviceTime()));
    }
}

}  // namespace kw::console
