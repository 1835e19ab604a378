/*
 * Plays the opening over a blocking night panel: the premise types out, a hint appears, and a
 * press starts the first battle. The constructor builds the panel hidden and ties Bofang to the
 * navigator's signal. After that Update advances the scene frame by frame, taking the typing
 * label, the channel's sending flag and the hint's visibility as its state.
 */
#include "story/narration/kaichang_beijing_manager.h"

#include "battle/lineup/chuzhanzhunbei_manager.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/figure_frames.h"
#include "maps/warchess/chapters/main_line_panel.h"
#include "ui/art/pictures.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

constexpr float kCharactersPerSecond = 16;
// The hint travels at most 0.3 s × 0.2 units/s = 0.06 units, converted to pixels.
constexpr float kBobSeconds = 0.3f, kBobSpeed = 0.2f * ui::kPixelsPerUnit;

/// The three immortals under the wheel of time.
ui::Panel& AddNight(ui::Node& layer) {
    ui::Panel& night = layer.Add<ui::Panel>("kaichangbgInter").Skin(ui::picture::Background("night"));
    night.Add<ui::Sprite>("glow", "skin/glow").Size(240).Tinted(ui::theme::kGoldDark).PlaceAt({202, 550});
    night.Add<ui::Sprite>("wheel", "icon/bagua").Size(190).PlaceAt({202, 550});
    night.Add<ui::Sprite>("immortal", core::FigurePicture("于吉", "策")).PlaceAt({100, 660});
    night.Add<ui::Sprite>("immortal", core::FigurePicture("左慈", "策")).PlaceAt({305, 660}).SetMirrored(true);
    night.Add<ui::Sprite>("immortal", core::FigurePicture("南华", "策")).PlaceAt({202, 700});
    return night.Opaque().OwnPanel().Hidden();
}

ui::Label& AddPremise(ui::Node& night) {
    ui::Plate& plate = night.Add<ui::Plate>().Fretted().Width(ui::theme::kPopupWidth).Padding(24);
    return plate.At(ui::Anchor::Top, 0, 48).Add<ui::Label>("bgl", ui::kStrong).LinePitch(29).Accent();
}

}  // namespace

KaichangBeijingManager::KaichangBeijingManager(core::Game& game, maps::MainLinePanel& mainLine,
                                               battle::ChuzhanzhunbeiManager& lineUp)
    : game_(game),
      mainLine_(mainLine),
      lineUp_(lineUp),
      kaichangbgInter(AddNight(game.screens.popups)),
      bgl(AddPremise(kaichangbgInter)),
      tapg(kaichangbgInter.Add<ui::Label>("tapg", "点击屏幕，踏入乱世", ui::kStrong).Outlined().Hidden()) {
    tapg.At(ui::Anchor::Bottom, 0, -28).EachFrame([this](float seconds) { BobHint(seconds); });
    kaichangbgInter.EachFrame([this](float) { Update(); });
    game.navigator.PlayOpeningStory.Connect([this] { Bofang(); });
}

void KaichangBeijingManager::Bofang() {
    kaichangbgInter.Show();
    bgl.Typewrite(core::KWManager::kaichangbg, kCharactersPerSecond);
}

// Waits while text is typing or a request is out, so the chapter request made here is answered
// before a press counts. The frame that shows the hint returns after asking, unless the line-up is
// already open.
void KaichangBeijingManager::Update() {
    if (bgl.IsTyping() || game_.channel.isSending) return;
    if (!tapg.IsSwitchedOn()) {
        tapg.Show();
        if (!game_.screens.chuzhan.IsShown()) return mainLine_.OnClickZhanqiZhuxianZhang();
    }
    // This tests whether the pointer is down now, so a press that began during the typing also
    // counts.
    if (!game_.scene.PointerHeld()) return;
    kaichangbgInter.Hide();
    // If the line-up was refused, the player is left at the chapter list.
    if (game_.screens.chuzhan.IsShown()) lineUp_.Chuzheng();
}

// The offset climbs with the timer, then falls with what is left of it, so the two halves join
// without a jump. At 0.1 s it is 0.02 units on the way up and 0.04 on the way down.
void KaichangBeijingManager::BobHint(float seconds) {
    timer += seconds;
    if (timer >= kBobSeconds) {
        timer = 0;
        isup = !isup;
    }
    tapg.SetOffset({0, -kBobSpeed * (isup ? timer : kBobSeconds - timer)});
}

}  // namespace kw::story
