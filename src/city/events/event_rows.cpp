/*
 * Draws the two kinds of row on the events page: a banner for an event, and a recharge step with
 * its rewards and claim button. Both are filled by UpdateShow, which keeps a shared pointer to the
 * record, so a later tap can still read it. The banner works out its badge from the player's
 * state, while the recharge row takes its look from the achievement's own progress. Claiming only
 * sends a request; the events panel handles the reply.
 */
#include "city/events/event_rows.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "city/events/event_rules.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/achieve.h"
#include "core/records/huodonginfo.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/zhandou_result_item.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// Caps the reward icons in a row. With five rewards in the text, the first four get an icon, while
// the bunos label still shows the whole text.
constexpr int kRewardsShown = 4;

ui::Label& AddName(ui::Node& banner) {
    ui::Stack& strip =
        banner.Add<ui::Stack>().Dock(ui::Anchor::Bottom).Height(40).Padding({12, 4, 2, 4}).Skin("skin/shade");
    return strip.Add<ui::Label>("hdname", ui::kStrong).Outlined().OneLine();
}

}  // namespace

HuodongPref::HuodongPref(const core::KWManager& state)
    : Widget("HuodongPref"),
      state_(state),
      hdname(AddName(*this)),
      rim_(Add<ui::Sprite>("rim").Fill()),
      tanhao(Add<ui::Badge>("tanhao").At(ui::Anchor::TopRight, -3, 3)) {
    Height(64);
    SetSelected(false);
}

void HuodongPref::UpdateShow(std::shared_ptr<core::Huodonginfo> hd) {
    huodong = std::move(hd);
    hdname.SetText(huodong->name);
    // The event's name also selects its background picture, so a renamed event looks for a
    // different one.
    SetSkin(ui::picture::Background(huodong->name));
    // A banner the player has already opened is marked again while a reward waits to be claimed.
    tanhao.SetShown(!IsIn(huodong->name, state_.huodongtanhaos) || HasRewardWaiting(*huodong, state_));
}

void HuodongPref::SetSelected(bool selected) {
    rim_.SetPicture(selected ? "skin/selection" : "skin/rim");
    rim_.SetTint(selected ? ui::theme::kWhite : ui::theme::kGoldDark);
}

ChongzhihuikuiPref::ChongzhihuikuiPref(core::Game& game)
    : ListRow("ChongzhihuikuiPref"),
      game_(game),
      heading_(Add<ui::Row>()),
      texts_(heading_.Add<ui::Column>().Grow().Gap(0)),
      desc(texts_.Add<ui::Label>("desc").Accent()),
      bunos(texts_.Add<ui::Label>("bunos", ui::kSmall).Muted()),
      claim_(heading_.Add<ui::Button>("Get", "", [this] { Get(); }).Reward().Compact().Width(92)),
      jindu(claim_.Caption()),
      items_(Add<ui::Group<core::ZhandouResultItem>>("items").AsRow()) {
    // The claim button's caption doubles as the progress text, so setting jindu relabels the
    // button.
    AsColumn(ui::theme::kTight);
    jindu.Rename("jindu");
}

void ChongzhihuikuiPref::UpdateShow(std::shared_ptr<core::Achieve> a) {
    achieve = std::move(a);
    desc.SetText(achieve->desc);
    bunos.SetText(achieve->bonus);
    // At 300 of 500 the button reads "300/500" and is disabled. Once claimable it is enabled, and
    // once claimed it stays visible but disabled. In no known state the text is empty and the
    // button is hidden.
    jindu.SetText(achieve->IsInProgress()  ? fmt::format("{}/{}", achieve->tasknum, achieve->tasknummax)
                  : achieve->IsClaimable() ? "领取"
                  : achieve->IsClaimed()   ? "已领取"
                                           : "");
    claim_.SetEnabled(achieve->IsClaimable());
    claim_.SetShown(!jindu.Text().empty());

    items_.Clear();
    // Rewards are separated by spaces, and each piece holds a name and a count.
    const Fields rewards(achieve->bonus, ' ');
    for (int i = 0; i < std::min(rewards.Count(), kRewardsShown); ++i) {
        const auto reward = core::Reward::FromNameAndCount(rewards.View(i));
        items_.Append(game_).UpdateShow(reward.name, reward.count, nullptr, true);
    }
}

void ChongzhihuikuiPref::Get() { game_.channel.SetAction2000("chongzhihuikuiget", std::to_string(achieve->id)); }

}  // namespace kw::city
