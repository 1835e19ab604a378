/*
 * Tells the story by pulling queued lines onto a scroll at a fixed pace. YindaoSwitch fills the
 * queue for the player's step, Pace empties it, and MoveOn then reports to the server or reveals a
 * button. A successful reply calls YindaoSwitch again, which closes the loop. The queue, the timer
 * and the showing flag are shared by all of these.
 */
#include "story/narration/narration.h"

#include "base/log.h"
#include "base/lookup.h"
#include "city/hub/kw_game_main_tect_show.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "story/narration/fade_in.h"
#include "story/narration/narration_script.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

constexpr std::string_view kStepItem = "引导", kChapterItem = "引导主线";
constexpr int kLastNarratedLevel = 20;
// A fresh queue starts its timer at 2 s, so its first line comes after about half a second and
// later ones every 2.5 s.
constexpr float kLineSeconds = 2.5f, kHeadStartSeconds = 2, kLingerSeconds = 4;

/// One line of the narration, which fades in.
class PangbaiprefManager : public ui::Widget<PangbaiprefManager, ui::Label> {
public:
    PangbaiprefManager() : Widget("PangbaiprefManager") {}

    void UpdateShow(std::string_view s) {
        SetText(s);
        SetOpacity(0);
        // The job cancels itself once the line is opaque. If it went on, it would undo the dimming
        // that ShowPangbai gives to earlier lines.
        fading_ = EachFrame([this](float seconds) {
            if (FadeIn(*this, seconds)) fading_.Cancel();
        });
    }

private:
    ui::Job fading_;
};

/// A scroll between the city and its dock, which leaves every button that the story names in view.
ui::Column& AddScroll(ui::Node& home) {
    constexpr float kHeight = 126, kAboveDock = -100;
    ui::Column& scroll = home.Add<ui::Column>("pangbaitable").Dock(ui::Anchor::Bottom, kAboveDock).Height(kHeight);
    return scroll.Skin("skin/parchment").OnParchment().OwnPanel().Padding(18, 14).Clipped().Blocking().Hidden();
}

}  // namespace

Narration::Narration(core::Game& game, city::KWGameMainTectShow& buttons, ui::Node& awakeningButton)
    : game_(game), buttons_(buttons), juexingbtn(awakeningButton), pangbaitable(AddScroll(game.screens.main)) {
    pangbaitable.EachFrame([this](float seconds) { Pace(seconds); });
    game.screens.popups.EachFrame([this](float seconds) {
        if (zhujianshowg && FadeIn(*zhujianshowg, seconds)) zhujianshowg = nullptr;
    });
    game.tutorial.YindaoSwitch.Connect([this] { YindaoSwitch(); });
    game.channel.OnReply({"yindaoswitch", "yindaoswitch2"}, [this](const core::Reply& reply) {
        if (reply.actionstatus == 1) YindaoSwitch();
    });
}

// Above level 20 nothing is queued or revealed. The buttons below appear at once, while those in
// MoveOn wait until the lines have been told.
void Narration::YindaoSwitch() {
    const int step = game_.state.GetDaojuNumByName(kStepItem);
    LogDebug("switch:{}", step);
    if (game_.state.userziyuan->lv > kLastNarratedLevel) return;
    for (const std::string_view line : NarrationLines(step, game_.state.GetDaojuNumByName(kChapterItem)))
        PangbaiAdd(line);

    if (step == kBeastShrine) {
        ZhujianShow(buttons_.chuzhengbtn);
        juexingbtn.Show();
    }
    if (IsOneOf(step, kBeastShrine, kTurbansDefeated)) buttons_.ciyaobtns2.Show();
    if (step == kTurbansDefeated) buttons_.ciyaobtns3.Show();
}

void Narration::PangbaiAdd(std::string_view s) {
    // Only a view is queued, so the text must outlive its turn. The lines from NarrationLines do,
    // being constants.
    pangbais.push_back(s);
    pangbaitimer = kHeadStartSeconds;
    pangbaishowing = true;
    pangbaitable.Show();
}

// The timer has two uses: while telling, it spaces the lines; afterwards it counts how long the
// scroll lingers. The last line thus stays for 2.5 s before MoveOn and up to 4 s after it.
void Narration::Pace(float seconds) {
    pangbaitimer += seconds;
    if (!pangbaishowing) return pangbaitable.SetShown(pangbaitimer < kLingerSeconds);
    if (pangbaitimer <= kLineSeconds) return;
    pangbaitimer = 0;
    pangbais.empty() ? MoveOn() : ShowPangbai();
}

void Narration::ShowPangbai() {
    // Dimming comes before the new row is added, so that it touches earlier lines only.
    for (const auto& earlier : pangbaitable.Children()) earlier->SetOpacity(0.55f);
    PangbaiprefManager& row = pangbaitable.Add<PangbaiprefManager>();
    row.SetOrder(0);
    row.UpdateShow(pangbais.front());
    pangbais.pop_front();
}

// Step and chapter are read afresh, as they may have changed since the lines were queued. Step 6
// with chapter 2, for example, sends only "yindaoswitch2" and reveals two buttons.
void Narration::MoveOn() {
    pangbaishowing = false;
    const int step = game_.state.GetDaojuNumByName(kStepItem);
    const int chapter = game_.state.GetDaojuNumByName(kChapterItem);
    if (IsOneOf(step, kArrival, kReady, kBeastShrine, kAncientLand, kTurbansDefeated))
        game_.channel.SetAction2000("yindaoswitch");
    if (IsOneOf(chapter, 2, 4, 6, 8)) game_.channel.SetAction2000("yindaoswitch2");

    // The three buttons hidden here come back later: zhanyibtn at step 3, wujiangbtn at step 4 and
    // chuzhengbtn at step 6 with chapter 2, or at step 7.
    if (step == kFirstRecruit) {
        buttons_.zhuyaobtns.Show();
        buttons_.chuzhengbtn.Hide();
        buttons_.zhanyibtn.Hide();
        buttons_.wujiangbtn.Hide();
        ZhujianShow(buttons_.zhaomubtn);
    }
    if (step == kFirstCampaign) ZhujianShow(buttons_.zhanyibtn);
    if (step == kFirstSouls) ZhujianShow(buttons_.wujiangbtn);
    if (step == kMainLine && chapter == 2) {
        ZhujianShow(buttons_.chuzhengbtn);
        buttons_.daojubtn.Show();
    }
}

// Only one fading button is tracked, and it must outlive its fade. The fade adds to the present
// opacity, hence the start from 0.
void Narration::ZhujianShow(ui::Node& button) {
    zhujianshowg = &button;
    button.Show();
    button.SetOpacity(0);
}

}  // namespace kw::story
