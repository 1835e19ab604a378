/*
 * Adds a corner button with a badge and a pop-up with one row for each treasure tier. Buying and
 * claiming only send a word over the channel; a successful reply to either leads back to
 * OpenYingxiongBaozang, which redraws the rows from the shared state. Nothing about purchases or
 * claims is stored here.
 */
#include "story/guide/hero_treasure.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "story/guide/guide_rules.h"
#include "ui/widgets.h"

namespace kw::story {

HeroTreasure::HeroTreasure(core::Game& game, ui::Page& page)
    : game_(game),
      yxbztanhao(page.Corner()
                     .Add<ui::RoundButton>("OpenYingxiongBaozang", "icon/chest", [this] { OpenYingxiongBaozang(); })
                     .Disc()
                     .Add<ui::Badge>("yxbztanhao")),
      yingxiongbaozanginter(page.Add<ui::Popup>("yingxiongbaozanginter", "英雄宝藏", "CloseYXBZInter",
                                                [this] { yingxiongbaozanginter.Hide(); })),
      openyxbzbtn(yingxiongbaozanginter.Footer().Add<ui::Button>("openyxbzbtn", "开启宝藏").Main()) {
    // Adding the rows in the order of kTreasureTiers lets OpenYingxiongBaozang use one index for
    // both lists.
    for (int index = 0; index < std::ssize(kTreasureTiers); ++index) AddTier(index);
    openyxbzbtn.OnTap([this] { game_.channel.SetAction2000("buyyxbz"); });
    game.channel.OnReply({"buyyxbz", "getyxbz"}, [this](const core::Reply& reply) {
        if (reply.actionstatus != 1) return;
        OpenYingxiongBaozang();
        game_.tips.OpenBigTip(reply.pstr);
    });
}

void HeroTreasure::AddTier(int index) {
    const TreasureTier& tier = kTreasureTiers[index];
    ui::ListRow& row = yingxiongbaozanginter.Body().Add<ui::ListRow>("tier");
    ui::Sprite& chest = row.Add<ui::Sprite>("chest").Size(52);
    ui::Column& texts = row.Add<ui::Column>().Grow().Gap(2);
    texts.Add<ui::Label>("title", fmt::format("{}宝藏", tier.chain), ui::kStrong).Accent();
    texts.Add<ui::Label>("need", fmt::format("完成「{}」任务", tier.chain), ui::kCaption).Muted();
    // The names count from 1, so index 0 makes yingxiongbaozanglingqu1.
    ui::Button& claim = row.Add<ui::Button>(fmt::format("yingxiongbaozanglingqu{}", index + 1), "领取");
    // The reference to the tier may be kept for later taps because it points into a constant array
    // that lasts as long as the program.
    claim.Reward().Compact().OnTap([this, &tier] { game_.channel.SetAction2000("getyxbz", tier.word); });
    tiers_.push_back({chest, claim, row.Add<ui::Label>("state", ui::kCaption).Muted()});
}

void HeroTreasure::OpenYingxiongBaozang() {
    const bool bought = IsTreasureBought(game_.state);
    yingxiongbaozanginter.Show();
    openyxbzbtn.SetShown(!bought);
    yingxiongbaozanginter.Footer().SetShown(!bought);
    for (std::size_t index = 0; index < tiers_.size(); ++index) {
        const bool claimed = IsClaimed(kTreasureTiers[index], game_.state);
        const TierView& view = tiers_[index];
        view.chest.SetPicture(claimed ? "icon/chest-open" : "icon/chest");
        // Before the purchase each tier shows the label; after it, an unclaimed tier shows the
        // button and a claimed one the label again.
        view.claim.SetShown(bought && !claimed);
        // Has to follow the line above, as it reads the switch just set there, so that either the
        // button or the label is shown.
        view.state.SetShown(!view.claim.IsSwitchedOn());
        view.state.SetText(claimed ? "已领取" : "未开启");
    }
    CheckBadge();
}

// Public so that the page can set the badge on opening, before the pop-up has been shown.
void HeroTreasure::CheckBadge() { yxbztanhao.SetShown(HasYXBZCanGet(game_.state)); }

}  // namespace kw::story
