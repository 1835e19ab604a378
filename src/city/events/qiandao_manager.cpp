/*
 * Shows the daily sign-in as a grid of days with their rewards. A tap on the entry only sends a
 * request; the reply brings the number of days signed and the reward list, which are stored in the
 * shared state before the page is drawn from it.
 */
#include "city/events/qiandao_manager.h"

#include <fmt/format.h>

#include "city/events/prize_cell.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// Rewards beyond the longest month are not shown.
constexpr int kMostDays = 31;
constexpr float kGivenOpacity = 0.4f;

ui::Label& AddBanner(ui::Page& page) {
    ui::Stack& sky = page.Top().Add<ui::Stack>("banner").Height(96).Skin(ui::picture::Background("dawn"));
    return sky.Add<ui::Stack>()
        .Size(230, 40)
        .Skin("skin/ribbon")
        .Add<ui::Label>("signed", ui::kHeading)
        .Outlined()
        .OneLine();
}

}  // namespace

/// One day of the sign-in.
class QiandaoPref : public PrizeCell {
public:
    // Whether the day was given is fixed when the cell is built, so a change needs a new cell.
    // Dimming applies to the prize alone; the day's number and the check mark keep full strength.
    QiandaoPref(int day, bool given) : PrizeCell("QiandaoPref") {
        Padding({22, 2, 5, 2});
        Add<ui::Label>("day", fmt::format("第{}天", day), ui::kSmall).Muted().At(ui::Anchor::Top, 0, 3);
        if (!given) return;
        neirong.SetOpacity(kGivenOpacity);
        Add<ui::Sprite>("given", "icon/check").Size(34).At(ui::Anchor::Centre);
    }

    void UpdateShow(std::string_view nr) { ShowPrize(nr); }
};

QiandaoManager::QiandaoManager(core::Game& game)
    : game_(game),
      qiandao(game.screens.kwgame.Add<ui::Page>("qiandao", "每日签到", "Quit", [this] { Quit(); })),
      signed_(AddBanner(qiandao)),
      qiandaos(qiandao.Body().Add<ui::List<QiandaoPref>>("qiandaos", 5)) {
    qiandaos.Content().Gap(ui::theme::kTight, ui::theme::kGap);
    game.channel.OnReply("openqiandao", [this](const core::Reply& reply) {
        // The first text is the count of days signed and the second the rewards. An empty first
        // text leaves the page unopened.
        if (!reply.pstr.empty()) EnterQiandao(reply.pstr2, ParseInt(reply.pstr));
    });
}

void QiandaoManager::OnClickQiandao() { game_.channel.SetAction2000("openqiandao"); }

void QiandaoManager::EnterQiandao(std::string qiandaostr, int ind) {
    // Both values must be stored before UpdateShow, which takes no arguments and reads them from
    // the state.
    game_.state.qiandaojianglistr = std::move(qiandaostr);
    game_.state.qiandaoindex = ind;
    game_.screens.kwmain.Hide();
    qiandao.Show();
    UpdateShow();
}

void QiandaoManager::UpdateShow() {
    const Fields rewards(game_.state.qiandaojianglistr, '_');
    signed_.SetText(fmt::format("已签到 {} 天", game_.state.qiandaoindex));
    qiandaos.Clear();
    // Days count from 0 here and from 1 on screen. With two days signed, indexes 0 and 1 are
    // marked as given, which are days 1 and 2.
    for (int day = 0; day < std::min(rewards.Count(), kMostDays); ++day) {
        qiandaos.Append(day + 1, day < game_.state.qiandaoindex).UpdateShow(rewards.View(day));
    }
}

void QiandaoManager::Quit() {
    game_.screens.kwmain.Show();
    qiandao.Hide();
}

}  // namespace kw::city
