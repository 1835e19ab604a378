/*
 * Lays out the strip at the top of the hub and fills it from the game state. One line holds the
 * portrait, the name, the level with its progress bar and a corner that the hub fills with
 * buttons; a row of stock pills is docked at the bottom. UpdateShow rewrites the texts from the
 * current state on each call, while the resource bar is refreshed separately by the hub.
 */
#include "city/hub/player_header.h"

#include "base/text.h"
#include "core/state/kw_manager.h"
#include "core/state/player_level.h"
#include "core/widgets/portrait.h"
#include "core/widgets/resource_bar.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/boxes.h"

namespace kw::city {
namespace {

// The height of one pill; the row that holds them is 5 taller, at 27.
constexpr float kStockHeight = 22;

}  // namespace

PlayerHeader::PlayerHeader(const core::KWManager& state)
    : Widget("PlayerHeader"),
      state_(state),
      line_(Add<ui::Row>()),
      portrait_(line_.Add<core::Portrait>("portrait", 56)),
      identity_(line_.Add<ui::Column>().Grow().Gap(ui::theme::kTight)),
      titles_(identity_.Add<ui::Row>().Gap(6)),
      username(titles_.Add<ui::Label>("username", ui::kStrong).Accent().Verbatim().OneLine().Grow()),
      lv(titles_.Add<ui::Label>("lv", ui::kCaption).OneLine()),
      idl(titles_.Add<ui::Label>("idl", ui::kSmall).Muted().OneLine()),
      expbar(identity_.Add<ui::ProgressBar>("expbar")),
      lvexp(expbar.Caption()),
      corner_(line_.Add<ui::Row>("corner").Gap(ui::theme::kTight)),
      stocks_(Add<ui::Row>("stocks").Dock(ui::Anchor::Bottom, kStockHeight + 5)),
      ckjiangyin(AddStock("ckjiangyin", "将印")),
      ckbingfu(AddStock("ckbingfu", "兵符")),
      ckdianjiang(AddStock("ckdianjiang", "点将")),
      ckminxin(AddStock("ckminxin", "民心")),
      ckzhudi(AddStock("ckzhudi", "驻地")),
      zhudijuan(AddBeside(ckzhudi, "zhudijuan")),
      resources(Add<core::ResourceBar>(state)) {
    AsColumn(6).Height(kHeight).Padding(ui::theme::kMargin, ui::theme::kGap).Skin("skin/hub-bar");
    stocks_.Gap(ui::theme::kTight).Padding(ui::theme::kGap, 0).Justify(ui::Align::Stretch);
    // The bar creates its own caption, so the label can only be given its name afterwards.
    lvexp.Rename("lvexp");
}

// The name goes to the label with the amount, which is returned for UpdateShow to fill. AddStock
// puts its pill into stocks_, so that row must be initialised before the first call.
ui::Label& PlayerHeader::AddStock(std::string name, std::string_view caption) {
    ui::Row& pill = stocks_.Add<ui::Row>().Gap(3).Height(kStockHeight).Padding(ui::theme::kGap, 0).Skin("skin/pill");
    pill.Add<ui::Label>("caption", caption, ui::kSmall).Muted().OneLine();
    return pill.Add<ui::Label>(std::move(name), ui::kSmall).OneLine();
}

/// The garrison tickets are counted against two caps; one pill holds both.
ui::Label& PlayerHeader::AddBeside(ui::Label& stock, std::string name) {
    // The label's parent is its pill, so the new label lands right after the first amount.
    return stock.Parent()->Add<ui::Label>(std::move(name), ui::kSmall).OneLine();
}

void PlayerHeader::UpdateShow() {
    const auto protagonist = state_.Protagonist();
    // Without a protagonist the name is blank and the icon hidden, and the portrait is not
    // updated.
    username.SetText(protagonist ? protagonist->name : "");
    portrait_.wjicon.SetShown(protagonist != nullptr);
    if (protagonist) portrait_.UpdateShow(protagonist->GetWJQuanshen(), protagonist->pro);
    idl.SetText("ID: " + state_.id);
    ShowLevel();

    const core::Userziyuan& owned = *state_.userziyuan;
    ckjiangyin.SetText(owned.jiangyin);
    ckbingfu.SetText(owned.bingfu);
    ckdianjiang.SetText(owned.dianjiang);
    ckminxin.SetText(fmt::format("{}/300", owned.minxin));
    ckzhudi.SetText(fmt::format("{}/30", owned.zhudi));
    // The same amount is shown twice: 8 tickets read "8/30" and then "8/10". The caps are only
    // text here and limit nothing.
    zhudijuan.SetText(fmt::format("{}/10", owned.zhudi));
}

void PlayerHeader::ShowLevel() {
    const core::Userziyuan& player = *state_.userziyuan;
    const int need = core::NeedExpByLv(player.lv);
    lv.SetText(fmt::format("Lv.{}", player.lv));
    // From the top level on the text is fixed at "0/0". The bar goes by need instead: when that is
    // zero or less it is drawn full, which also avoids dividing by zero.
    lvexp.SetText(player.lv >= core::kTopPlayerLevel ? "0/0" : fmt::format("{}/{}", player.lvexp, need));
    expbar.SetValue(need > 0 ? Ratio(player.lvexp, need) : 1);
}

}  // namespace kw::city
