/*
 * Builds the windows, banners and queues for short messages and passes each text to the one that
 * fits. Centre, floating and system tips wait in queues that their own frame callbacks empty,
 * while the windows and direct banner calls act at once. The centre banner is shared by its queue
 * and by CenterShow2.
 */
#include "core/shell/tips.h"

#include "base/text.h"
#include "core/shell/banner.h"
#include "core/shell/modal_tip.h"
#include "core/shell/popup_guard.h"
#include "core/shell/signals.h"
#include "core/shell/tip_queues.h"
#include "core/state/game_values.h"

namespace kw::core {
namespace {

/// Above the pop-ups' windows, so that a refusal never covers the button that caused it.
constexpr float kCentreTipTop = 178;
constexpr int kBigTipLineLength = 16;
constexpr float kBigTipLineHeight = 20;

Banner::Timing BattleTiming(const GameValues& values) {
    // The speed is a function that reads the values when called, so it follows a change of
    // `zonghitspd`. It holds a reference, so the values must outlive the banner.
    return {.fadeSpeed = [&values] { return 2 * values.zonghitspd; }};
}

Banner::Timing TipTiming() {
    return {.fadeSpeed = [] { return 5.0f; }, .holdSeconds = 2};
}

}  // namespace

Tips::Tips(ui::Scene& scene, ui::Node& layer, const GameValues& values, PopupGuard& guard, Signals& signals)
    : windows_(layer.Add<ui::Panel>("windows")),
      bigtip(windows_.Add<ui::MessagePopup>("bigtip", "提示", "CloseBigTip", "bigtipl")),
      bigtipg(windows_.Add<ui::MessagePopup>("bigtipg", "说明", "CloseBigTip", "bigtip")),
      tipInter(windows_.Add<ModalTip>("tipInter", scene, "提示", "点击任意位置关闭")),
      centershow(layer.Add<Banner>("centershow", "centershowl", BattleTiming(values), signals.battleBannerFaded)),
      centershow2(layer.Add<Banner>("centershow2", "centershowl2", TipTiming(), signals.centreBannerFaded)),
      queues_(layer.Add<AllSTipManager>(centershow2, signals.centreBannerFaded)),
      floating_(layer.Add<GameSTipManager>()) {
    centershow.Dock(ui::Anchor::Centre);
    centershow2.Dock(ui::Anchor::Top, kCentreTipTop);
    bigtip.Message().LinePitch(kBigTipLineHeight);
    // Only the modal tip blocks guarded buttons; the two large windows are not watched.
    guard.Watch(tipInter);
}

void Tips::Add(std::string_view text) {
    if (!text.empty()) queues_.Add(text);
}

void Tips::AddFloating(std::string_view text) { floating_.Add(text); }

void Tips::AddSys(std::string_view text, std::string_view colourCode) { queues_.AddSys(text, colourCode); }

bool Tips::HasWaitingSys() const { return !queues_.WaitingSys().empty(); }

std::vector<std::string> Tips::Waiting() const {
    std::vector<std::string> tips;
    // The result is grouped by kind, centre, floating, then system, and does not show the order in
    // which the tips were added.
    for (const auto* queue : {&queues_.Waiting(), &floating_.Waiting(), &queues_.WaitingSys()}) {
        tips.insert(tips.end(), queue->begin(), queue->end());
    }
    return tips;
}

void Tips::SetTip(std::string_view text) { tipInter.Open(text); }

void Tips::OpenBigTip(std::string_view text) {
    // Rounds up to whole lines: 16 units of text give 31 / 16 = 1 line, and 17 give 32 / 16 = 2,
    // so a height of at least 40. An empty text gives 0.
    const int lines = (Utf16Length(text) + kBigTipLineLength - 1) / kBigTipLineLength;
    bigtip.Message().MinHeight(kBigTipLineHeight * static_cast<float>(lines));
    bigtip.Open(text);
}

void Tips::CloseBigTip() { bigtip.Hide(); }

void Tips::ShowBigTip(std::string_view text) { bigtipg.Open(text); }

void Tips::CenterShow(std::string_view text) { centershow.Play(text); }

void Tips::CenterShow2(std::string_view text) { centershow2.Play(text); }

}  // namespace kw::core
