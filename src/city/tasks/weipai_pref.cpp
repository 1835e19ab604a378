/*
 * Draws the row of one dispatch and sends it off. UpdateShow looks up the terms by the task's
 * name, then ShowGenerals gets the generals for the required profession from the state, draws them
 * and returns their summed score for the percentage and the bar. A click sends just the task's
 * name, so the generals on show are not part of the command.
 */
#include "city/tasks/weipai_pref.h"

#include "base/lookup.h"
#include "base/text.h"
#include "city/tasks/task_pref_manager.h"
#include "city/tasks/task_rules.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/task.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/item_cell.h"
#include "core/widgets/portrait.h"
#include "core/widgets/resource_bar.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

constexpr int kPlaces = 4;
constexpr float kPortraitSide = 52;

ui::ProgressBar& AddScore(ui::Node& parent) {
    ui::Row& line = parent.Add<ui::Row>();
    line.Add<ui::Label>("caption", "完成度", ui::kCaption).Muted().OneLine();
    return line.Add<ui::ProgressBar>("score").Grow();
}

}  // namespace

WeipaiPref::WeipaiPref(core::Game& game)
    : Widget("WeipaiPref"),
      game_(game),
      heading_(Add<ui::Row>()),
      icon_(heading_.Add<core::ItemIcon>("icon", kPortraitSide)),
      texts_(heading_.Add<ui::Column>().Gap(0).Grow()),
      wpname(texts_.Add<ui::Label>("wpname", ui::kStrong).Accent().OneLine()),
      bonus(texts_.Add<ui::Label>("bonus", ui::kCaption).Ink(ui::theme::kGood).OneLine()),
      needlc(heading_.Add<core::PriceTag>("needlc", "粮草")),
      generals_(Add<ui::Grid>("generals", kPlaces).Gap(0)),
      score_(AddScore(*this)),
      wcd(score_.Caption()) {
    heading_.Add<ui::Button>("WeiPai", "委派", [this] { WeiPai(); });
    wcd.Rename("wcd");
}

void WeipaiPref::UpdateShow(std::shared_ptr<core::Task> t) {
    task = std::move(t);
    // A name outside the table gives blank terms, and the price and reward then show empty texts.
    const DispatchTerms terms = TermsOfDispatch(task->name);
    wpname.SetText(task->name);
    needlc.amount.SetText(terms.needlc);
    bonus.SetText(terms.bonus);
    ShowRewardIcon(icon_, terms.bonus, game_);

    const int percent = ShowGenerals(terms.pro);
    // The sum counts as a percentage as it stands, without averaging: scores of 25, 20, 15 and 10
    // give "70%" and a bar at 70 of 100.
    wcd.SetText(fmt::format("{}%", percent));
    score_.SetValue(Ratio(percent, 100));
}

int WeipaiPref::ShowGenerals(std::string_view pro) {
    const auto generals = game_.state.GetMax4Weipai(pro);
    int sum = 0;
    // Without this, each update would add four more places to those already there.
    generals_.DestroyChildren();
    for (int index = 0; index < kPlaces; ++index) {
        ui::Column& place = generals_.Add<ui::Column>().Gap(2);
        ui::Stack& well = place.Add<ui::Stack>().Size(kPortraitSide).Skin("skin/well");
        ui::Label& wjs = place.Add<ui::Label>("wjs", ui::kSmall).OneLine().Centred();
        const auto general = ElementOr(generals, index);
        // With two generals the last two places keep an empty well and label, so the row still
        // shows four.
        if (!general) continue;
        well.Add<core::Portrait>("portrait", kPortraitSide).UpdateShow(*general);
        wjs.SetText(fmt::format("{} {}%", general->name, general->GetWcd(pro)));
        sum += general->GetWcd(pro);
    }
    return sum;
}

// Needs an earlier UpdateShow, as task is null until then.
void WeipaiPref::WeiPai() { game_.channel.SetAction2000("weipai", task->name); }

}  // namespace kw::city
