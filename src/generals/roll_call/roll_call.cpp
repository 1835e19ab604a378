/*
 * Runs the roll-call wheel as a small state machine that Update advances on each frame. Open fills
 * the slots and starts Running; a press or an empty bar moves it to Stopped, where the light may
 * still make bonus steps; after a short delay it is AwaitingPrizes, and once the reply is there
 * too, Listed. Close returns it to Idle. dianjiangindex, bunosNum and the two timers are shared by
 * these steps, so a new spin has to go through DianjiangStart, which resets them.
 */
#include "generals/roll_call/roll_call.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "generals/roll_call/wheel_views.h"
#include "ui/art/pictures.h"
#include "ui/scene.h"
#include "ui/widgets/bar.h"

namespace kw::generals {
namespace {

using Hue = ui::ProgressBar::Hue;

constexpr int kNoTicket = 110;
constexpr std::string_view kNoTicketTip = "点将券不足";
// At this rate a full bar lasts just under ten seconds: 1 falls to 0.01 after 9.9.
constexpr float kDrainPerSecond = 0.1f, kEmptyBar = 0.01f;
constexpr float kStepTime = 0.5f, kRunningHaste = 6, kPrizeDelay = 1;

struct Pace {
    float above, speed;
    Hue hue;
};

// Tried from the top, so the thresholds must fall from row to row. A level of 0.8 gives speed 2,
// 0.5 gives 1.5 and 0.2 gives 1; exactly 0.7 already belongs to the second row. The last threshold
// lies below an empty bar, so a row is found there too.
constexpr Pace kPaces[] = {{0.7f, 2, Hue::Jade}, {0.3f, 1.5f, Hue::Gold}, {-1, 1, Hue::Red}};

ui::Panel& AddScreen(ui::Node& parent) {
    auto& screen = parent.Add<ui::Panel>("dianjiangInter").AsColumn(ui::theme::kWide).Padding(0, 28);
    screen.Skin(ui::picture::Background("night")).Opaque().Clipped().OwnPanel().RaisedWhenShown().Hidden();
    screen.Add<ui::Stack>().Size(196, 40).Skin("skin/ribbon").Add<ui::Label>("title", "点将", ui::kHeading).Outlined();
    return screen;
}

}  // namespace

RollCall::RollCall(core::Game& game)
    : game_(game),
      dianjiangInter(AddScreen(game.screens.kwgame)),
      wheel_(dianjiangInter.Add<WheelFace>()),
      desk_(dianjiangInter.Add<ui::Column>().Grow().Gap(ui::theme::kWide).Padding(2 * ui::theme::kMargin, 0)),
      dianjiangSlider(desk_.Add<ui::ProgressBar>("dianjiangSlider")),
      dianjiangtext(desk_.Add<ui::Label>("dianjiangtext", ui::kHeading).Accent().Outlined().Centred()),
      legend_(desk_.Add<ui::Parchment>("legend")),
      dianjiangGrid(desk_.Add<ui::List<DianjiangSuipianPref>>("dianjiangGrid")),
      hint_(desk_.Add<ui::Label>("hint", "点击任意处继续", ui::kCaption).Muted().Outlined().Centred().Hidden()) {
    legend_.Add<ui::Label>("rules",
                           "光标停在哪位武将，便获得他的碎片。\n停在 A 格：按格上的数字继续前进\n"
                           "停在 B 格：按格上的数字向后退回\n停在 UP 格：获得三倍碎片");
    dianjiangInter.EachFrame([this](float seconds) { Update(seconds); });
    game.signals.teamScreenOpening.Connect([this] { dianjiangInter.Hide(); });
    AnswerReplies();
}

void RollCall::AnswerReplies() {
    game_.channel.OnReply("dianjiang", [this](const core::Reply& reply) {
        // The wheel is not open yet at this point, so a refusal needs only the tip, while the one
        // for "dianjiangsure" must also close the screen.
        reply.actionstatus == kNoTicket ? game_.tips.Add(kNoTicketTip) : Open(reply.pstr);
    });
    game_.channel.OnReply("dianjiangsure", [this](const core::Reply& reply) {
        if (reply.actionstatus == kNoTicket) {
            game_.tips.Add(kNoTicketTip);
            return Close();
        }
        // Only stores the prizes. Update lists them once the light has come to rest, whichever of
        // the two happens later.
        djsuipians = ReadRecords<WheelFragment>(reply.pstr, '_');
    });
    // Without this a failed request would leave the wheel waiting for prizes that do not come.
    game_.channel.OnFailure("dianjiangsure", [this] { Close(); });
}

void RollCall::Dianjiang() {
    if (game_.guard.IsFriendInterActive()) return;
    // Spares a request when the state already shows no ticket. The reply can still refuse with
    // kNoTicket.
    if (game_.state.userziyuan->dianjiang <= 0) return game_.tips.Add(kNoTicketTip);
    game_.channel.SetAction2000("dianjiang");
}

void RollCall::Open(std::string_view slots) {
    const Fields texts(slots, '_');
    // Entries beyond the twelfth are dropped, as dianjianglist has no slot for them.
    const std::vector<WheelFragment> fragments(texts.begin(), texts.begin() + std::min(texts.Count(), kWheelSlots));
    for (int slot = 0; const WheelFragment& fragment : fragments) wheel_.dianjianglist[slot++]->UpdateShow(fragment);

    // Prizes left from the last spin would otherwise be listed as soon as this one reached
    // AwaitingPrizes.
    djsuipians.reset();
    dianjiangGrid.Clear();
    legend_.Show();
    hint_.Hide();
    dianjiangSlider.SetValue(1);
    dianjiangtext.SetText("单击光标会停下");
    game_.screens.kwmain.Hide();
    dianjiangInter.Show();
    DianjiangStart();
}

void RollCall::Close() {
    dianjiangstatus = Phase::Idle;
    // The panel may already be hidden, as teamScreenOpening does it without coming here. Bringing
    // up kwmain then would disturb the screen that replaced it.
    if (!dianjiangInter.IsSwitchedOn()) return;
    dianjiangInter.Hide();
    game_.screens.kwmain.Show();
    game_.navigator.Shoucheng();
}

void RollCall::Update(float seconds) {
    if (wTimer > 0) {
        wTimer -= seconds;
        if (wTimer <= 0) dianjiangstatus = Phase::AwaitingPrizes;
    }
    // Runs before MoveLight, so djspd is already set when the light moves in the first frame of a
    // spin.
    if (dianjiangstatus == Phase::Running) DrainBar(seconds);
    if (dianjiangstatus == Phase::AwaitingPrizes && djsuipians) ShowDianjiangSuipian();
    if (dianjiangstatus == Phase::Listed && game_.scene.PointerReleased()) Close();
    MoveLight(seconds);
}

void RollCall::DrainBar(float seconds) {
    // Lowers the bar, takes colour and speed from what is left, and stops the light on a press or
    // when the bar runs out.
    dianjiangSlider.SetValue(dianjiangSlider.Value() - kDrainPerSecond * seconds);
    const float level = dianjiangSlider.Value();
    const Pace& pace = *std::ranges::find_if(kPaces, [&](const Pace& each) { return level > each.above; });
    dianjiangSlider.SetHue(pace.hue);
    djspd = pace.speed;
    if (level <= kEmptyBar) dianjiangSlider.SetValue(0);
    if (level <= kEmptyBar || game_.scene.PointerPressed()) DianjiangSure();
}

// Adds up time until a step is due. While running at speed 2 the timer gains 12 a second, so a
// step takes about 0.04 seconds; a bonus step at the same speed takes 0.25. djspd keeps its last
// value after the stop, so a light stopped late also makes its bonus steps more slowly.
void RollCall::MoveLight(float seconds) {
    const bool isdianjianging = dianjiangstatus == Phase::Running;
    if (!isdianjianging && bunosNum == 0) return;
    djTimer += djspd * seconds * (isdianjianging ? kRunningHaste : 1);
    if (djTimer < kStepTime) return;
    // The remainder is dropped, so the light moves at most one slot in a frame, however long that
    // frame was.
    djTimer = 0;
    if (isdianjianging) return StepLight(1);

    const int direction = bunosNum > 0 ? 1 : -1;
    StepLight(direction);
    // Brings the count towards zero from either side: -2 becomes -1, then 0.
    bunosNum -= direction;
    if (bunosNum == 0) StopOnSlot();
}

void RollCall::StepLight(int direction) {
    wheel_.dianjianglist[dianjiangindex]->BuFaguang();
    // Adding kWheelSlots keeps the index from going negative: a step back from slot 0 gives 11,
    // and a step on from 11 gives 0.
    dianjiangindex = (dianjiangindex + direction + kWheelSlots) % kWheelSlots;
    wheel_.dianjianglist[dianjiangindex]->Faguang();
    wheel_.PointAt(dianjiangindex);
}

void RollCall::DianjiangStart() {
    dianjiangstatus = Phase::Running;
    dianjiangindex = 0;
    wTimer = 0;
    DianjiangMore(0);
    wheel_.PointAt(0);
}

void RollCall::DianjiangSure() {
    dianjiangstatus = Phase::Stopped;
    StopOnSlot();
    // Reports the slot where the light was stopped, before its bonus steps are made; those change
    // dianjiangindex only in later frames.
    game_.channel.SendWhenOpen("dianjiangsure", std::to_string(dianjiangindex));
}

// Takes the slot's bonus steps, or starts the wait for the prizes if there are none. If slot 5
// holds "A3" and slot 8 "B3", the light goes to 8 and back to 5, where Stop now gives 0 and the
// chain ends.
void RollCall::StopOnSlot() {
    DianjiangMore(wheel_.dianjianglist[dianjiangindex]->Stop());
    if (bunosNum == 0) wTimer = kPrizeDelay;
}

void RollCall::DianjiangMore(int steps) {
    djTimer = 0;
    bunosNum = steps;
}

void RollCall::ShowDianjiangSuipian() {
    dianjiangstatus = Phase::Listed;
    dianjiangtext.SetText("你获得了下列碎片");
    legend_.Hide();
    // Update calls this only with djsuipians set, so it can be dereferenced.
    dianjiangGrid.Show(*djsuipians);
    hint_.Show();
}

}  // namespace kw::generals
