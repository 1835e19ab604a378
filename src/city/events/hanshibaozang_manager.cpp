/*
 * Shows the floor treasure: a header with the floor, its great prize and the keys held, over a
 * grid of chests. Opening the page, changing the prize, choosing a chest and going down a floor
 * are all requests through the channel. Their replies share one handler, which parses the full
 * floor from the text and redraws the page. Nothing changes on screen before a reply comes.
 */
#include "city/events/hanshibaozang_manager.h"

#include "base/text.h"
#include "city/events/prize_cell.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/user_hanshi_baozang.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/portrait.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// An upper bound for the grid: further chests in a reply are not shown, and a shorter list is
// shown as it is.
constexpr int kChestsPerFloor = 25;

}  // namespace

/// One chest: shut, or showing what it held.
class HanshibaoxiangPref : public PrizeCell {
public:
    // UpdateShow must run before the first tap, because the tap reads the chest's record. The
    // channel is held by reference and must outlive the cell.
    explicit HanshibaoxiangPref(core::KWGameManager& channel)
        : PrizeCell("HanshibaoxiangPref"), wenhao(Add<ui::Sprite>("wenhao", "icon/chest").Size(54)) {
        Height(92);
        OnTap([this, &channel] {
            // Only a shut chest sends a request. It names the chest by the index in its record,
            // not by its place in the grid.
            if (IsShut()) channel.SetAction2000("choosehanshibaozang", std::to_string(baozang->index));
        });
    }

    void UpdateShow(std::shared_ptr<core::HanshiBaozang> bz) {
        baozang = std::move(bz);
        // The prize is filled in first and then hidden while the chest is shut, so the content and
        // the chest picture are never shown together.
        ShowPrize(baozang->neirong);
        neirong.SetShown(!IsShut());
        wenhao.SetShown(IsShut());
        SetSkin(IsShut() ? "skin/plate" : "skin/well");
    }

private:
    // Any type other than "close" counts as open.
    bool IsShut() const { return baozang->type == "close"; }

    ui::Sprite& wenhao;
    std::shared_ptr<core::HanshiBaozang> baozang;
};

HanshibaozangManager::HanshibaozangManager(core::Game& game)
    : game_(game),
      hanshibaozang(game.screens.kwgame.Add<ui::Page>("hanshibaozang", "汉室宝藏", "CloseHanshibaozang",
                                                      [this] { CloseHanshibaozang(); })) {
    // The header and body widgets are set here through pointers that start as null, so this must
    // be done before a reply reaches UpdateShow.
    AddHeader();
    date = &hanshibaozang.Body().Add<ui::Parchment>().Add<ui::Label>("date", ui::kCaption).Centred();
    baozangs = &hanshibaozang.Body().Add<ui::List<HanshibaoxiangPref>>("baozangs", 5);
    baozangs->Content().Gap(ui::theme::kTight);
    ui::Row& footer = hanshibaozang.Footer();
    footer.Add<ui::Button>("ChangeDajiang", "更换大奖", [&game] { game.channel.SetAction2000("changedajiang"); });
    footer.Add<ui::Button>("NextCengbaozang", "下一层", [&game] { game.channel.SetAction2000("nextcengbaozang"); })
        .Main();

    game.channel.OnReply({"openhanshibaozang", "changedajiang", "choosehanshibaozang", "nextcengbaozang"},
                         [this](const core::Reply& reply) {
                             // An empty text carries no floor, so the page is left as it was, or
                             // stays closed if it was not open.
                             if (!reply.pstr.empty()) EnterHanshibaozang(core::UserHanshiBaozang(reply.pstr));
                         });
}

void HanshibaozangManager::AddHeader() {
    ui::Row& band = hanshibaozang.Top().Add<ui::Row>("band").Height(170).Padding(24, 0).Gap(20);
    band.Skin(ui::picture::Background("night"));
    portrait_ = &band.Add<core::Portrait>("commander", 116);
    ui::Plate& facts = band.Add<ui::Plate>().Fretted().Grow();
    ceng = &facts.Add<ui::Label>("ceng", ui::kTitle).Accent().Centred();
    ui::Table& table = facts.Add<ui::Table>("facts", 1, ui::kBody);
    djiang = &table.AddLine("djiang", "本层大奖");
    yaoshinum = &table.AddLine("yaoshinum", "宝藏钥匙");
}

// The page itself opens only when the reply arrives.
void HanshibaozangManager::OnClickHanshiBaozang() { game_.channel.SetAction2000("openhanshibaozang"); }

// Runs after every successful reply, not just the first, so showing the page again must do no
// harm.
void HanshibaozangManager::EnterHanshibaozang(const core::UserHanshiBaozang& uhb) {
    game_.screens.kwmain.Hide();
    hanshibaozang.Show();
    UpdateShow(uhb);
}

void HanshibaozangManager::UpdateShow(const core::UserHanshiBaozang& uhb) {
    // The 1 is fixed text and the second number is the count of keys held: three keys give "1/3".
    yaoshinum->SetText(fmt::format("1/{}", game_.state.GetDaojuNumByName("宝藏钥匙")));
    ceng->SetText(fmt::format("{}层", uhb.ceng));
    date->SetText(uhb.desc);
    djiang->SetText(uhb.dajiang);
    // The great prize may be a general the player does not have. Then there is no record to read
    // pro from, and an empty text is passed.
    const auto held = game_.state.GetWujiangByName(uhb.dajiang);
    portrait_->UpdateShow(uhb.dajiang, held ? held->pro : "");
    baozangs->Show(uhb.baozangs | std::views::take(kChestsPerFloor), game_.channel);
}

void HanshibaozangManager::CloseHanshibaozang() {
    game_.screens.kwmain.Show();
    hanshibaozang.Hide();
}

}  // namespace kw::city
