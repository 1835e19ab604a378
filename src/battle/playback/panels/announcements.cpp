/*
 * Shows passing texts over the field, each with its own way of ending. The banner with the
 * battle's name is driven frame by frame through unrolling, holding and fading, while the charge
 * tip and the speech frames are hidden by delayed jobs. Reset hides them all at once.
 */
#include "battle/playback/panels/announcements.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/message.h"
#include "core/records/team.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr float kSpeechSeconds = 5;
constexpr float kRolledHeight = 52, kUnrolledHeight = 184, kUnrollPerFrame = 5, kBannerSeconds = 1, kBannerFade = 4;

}  // namespace

ZhandouDiaFrame::ZhandouDiaFrame()
    : Widget("ZhandouDiaFrame"),
      fname(Add<ui::Label>("fname", ui::kSmall).Accent().Verbatim().OneLine()),
      dia(Add<ui::Label>("dia", ui::kCaption).Verbatim()) {
    AsColumn(0).Skin("skin/plate").Padding(kWide, 6).Hidden();
}

void ZhandouDiaFrame::ShowDia(const core::Message& message) {
    fname.SetText(fmt::format("{} Lv{}", message.fromUserName, message.lv));
    dia.SetText(message.content);
    Show();
    // Drops the timer of the message before; otherwise it would hide this one before its five
    // seconds are over.
    hiding_.Cancel();
    hiding_ = After(kSpeechSeconds, [this] { Hide(); });
}

Announcements::Announcements(core::Game& game, ui::Node& screen)
    : game_(game),
      layer_(screen.Add<ui::Panel>("announcements").OwnPanel()),
      zhanyinameui(layer_.Add<ui::Stack>("zhanyinameui").At(ui::Anchor::Centre, 0, -60).Hidden()),
      zhanyinameuiframe(zhanyinameui.Add<ui::Plate>("zhanyinameuiframe").Fretted().Size(kPopupWidth, kUnrolledHeight)),
      zhanyinameuiL(zhanyinameui.Add<ui::Label>("zhanyinameuiL", ui::Font{30, true}).Centred().Width(300)),
      xulitip(layer_.Add<ui::Stack>("xulitip").Dock(ui::Anchor::Centre, -60).Padding(kMargin, 18).Hidden()),
      xulitipl(xulitip.Add<ui::Label>("xulitipl", ui::kHeading).Accent().Outlined().Centred()) {
    zhanyinameuiL.SetGradient(kGoldLight, kGold);
    xulitip.Background(kParchmentAccent.WithAlpha(0.85f));
    zhanyinameui.EachFrame([this](float seconds) { StepBanner(seconds); });
    ui::Column& speech = layer_.Add<ui::Column>().Width(230).Gap(kTight).At(ui::Anchor::TopLeft, kMargin, 112);
    // The order matters: a frame's index is the sender's slot in the team, as ShowDia looks it up.
    for (ZhandouDiaFrame*& frame : zhandoudias) frame = &speech.Add<ZhandouDiaFrame>();
}

void Announcements::ShowZhanyiName(std::string_view text) {
    zhanyinameuiL.SetText(ReplaceAll(text, "=", "\n"));
    bannerHeight_ = kRolledHeight;
    showzhanyinametimer = 0;
    zhanyinameui.SetOpacity(1);
    zhanyinameui.Show();
    // Sets the rolled-up size and hides the name straight away, without adding any time.
    StepBanner(0);
}

void Announcements::StepBanner(float seconds) {
    // Grows by a fixed amount per call, whatever the seconds: from 52 to 184 in steps of 5 takes
    // 27 calls, counting the one in ShowZhanyiName. The cap makes the last height exactly 184,
    // which the equality test below relies on.
    bannerHeight_ = std::min(bannerHeight_ + kUnrollPerFrame, kUnrolledHeight);
    zhanyinameuiframe.SetScale(1, bannerHeight_ / kUnrolledHeight);
    zhanyinameuiL.SetShown(bannerHeight_ == kUnrolledHeight);
    // The holding time starts once the frame is fully open and the name can be read.
    if (zhanyinameuiL.IsSwitchedOn()) showzhanyinametimer += seconds;
    if (showzhanyinametimer < kBannerSeconds) return;
    // At 4 per second, the fade from 1 to the cut-off of 0.1 takes a little under a quarter of a
    // second.
    zhanyinameui.SetOpacity(zhanyinameui.Opacity() - kBannerFade * seconds);
    if (zhanyinameui.Opacity() <= 0.1f) zhanyinameui.Hide();
}

void Announcements::OpenXuliTip(std::string_view text) {
    xulitipl.SetText(text);
    xulitip.Show();
    hidingCharge_.Cancel();
    hidingCharge_ = xulitip.After(kChargeSeconds, [this] { xulitip.Hide(); });
}

void Announcements::ShowDia(const core::Message& message) {
    if (!game_.state.currenTeam || message.fromUserId.empty()) return;
    const int slot = game_.state.currenTeam->GetwjPos(message.fromUserId);
    // A slot that has no frame shows nothing.
    if (ZhandouDiaFrame* frame = ElementOr(zhandoudias, slot)) frame->ShowDia(message);
}

// Leaves the hiding jobs pending; the next tip or message cancels its own before starting a new
// one.
void Announcements::Reset() {
    zhanyinameui.Hide();
    xulitip.Hide();
    for (ZhandouDiaFrame* frame : zhandoudias) frame->Hide();
}

}  // namespace kw::battle
