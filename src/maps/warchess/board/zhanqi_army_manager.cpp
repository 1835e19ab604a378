/*
 * Draws one army's token on the board and runs its walk and effects. The face moves together with
 * marks_, a second node in the overlay that carries the arrow, the floating tips, the clash word
 * and the effects. A per-frame callback advances the walk and releases queued tips. The token's
 * place is separate from the army's: Walk() leads it away through nowtarget, and BackOldNode()
 * returns it to the army's node.
 */
#include "maps/warchess/board/zhanqi_army_manager.h"

#include "core/shell/fight_tip_pref.h"
#include "core/widgets/portrait.h"
#include "maps/warchess/board/pulse.h"
#include "maps/warchess/board/zhanqi_node_pref.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

constexpr float kFace = 50;
constexpr Colour kOwnBlue = Colour::Hex(0x2F7BFF), kEnemyRed = Colour::Hex(0xF03A28);

constexpr float kPixelsPerSecond = 600;
constexpr float kSecondsBetweenTips = 0.2f;
constexpr int kEffectFrames = 6;
constexpr float kEffectFramesPerSecond = 10;
/// The clash's word changes by a fifth each frame, between these heights.
constexpr int kLeastClash = 10, kGreatestClash = 256;

Colour SideColour(const ZhanqiArmy& army) {
    if (army.IsEnemy()) return kEnemyRed;
    return army.teamcode == ZhanqiArmy::kFirstAllySide ? kYellow : kOwnBlue;
}

}  // namespace

ZhanqiArmyManager::ZhanqiArmyManager(std::shared_ptr<ZhanqiArmy> shown, ui::Node& overlay)
    : Widget("ZhanqiArmyManager"),
      army(std::move(shown)),
      icon(Add<ui::Sprite>("icon").Size(kFace)),
      duizhangname(icon.Add<ui::Label>("duizhangname", ui::kSmall).Outlined().Excerpt().Centred()),
      shiqislider(icon.Add<ui::ProgressBar>("shiqislider").Size(kFace - 2, 6).At(ui::Anchor::Bottom)),
      shiqisprite(Add<ui::Sprite>("shiqisprite", "skin/rim").Size(kFace + 4)),
      probg(Add<core::ProfessionBadge>().At(ui::Anchor::TopLeft, 1, 1)),
      tnum(Add<ui::Label>("tnum", ui::kSmall).Outlined().At(ui::Anchor::TopRight, -7, 4)),
      anzhi(Add<ui::Stack>("anzhi").Size(kFace + 4).Background(kInk.WithAlpha(0.55f)).Hidden()),
      bgsprite(Add<ui::Sprite>("bgsprite", "skin/brackets").Size(64).At(ui::Anchor::Centre).Hidden()),
      marks_(overlay.Add<ui::Stack>("marks").Size(kCellSize).PlaceAt({}).OwnPanel()),
      isactioningtag(
          marks_.Add<ui::Sprite>("isactioningtag", "icon/down").Size(18).At(ui::Anchor::Top, 0, -22).Hidden()) {
    Size(kCellSize).PlaceAt({}).OwnPanel();
    icon.Add<ui::Sprite>("shade", "skin/shade").Size(kFace, 30).At(ui::Anchor::Bottom).SetOrder(0);
    duizhangname.Width(kFace).At(ui::Anchor::Bottom, 0, -5);
    isactioningtag.SetTint(kGoldLight);
    // Lets others reach the token from its army. The next call may already place the token, so the
    // army's node and its nodepref must exist by now.
    army->manager = this;
    UpdateShow();

    Pulse(bgsprite, 1, [this](float level) { bgsprite.SetOpacity(1 - level / 2); });
    Pulse(isactioningtag, 2, [this](float level) { isactioningtag.SetOffset({0, 10 * level}); });
    EachFrame([this](float seconds) {
        StepWalk(seconds);
        StepTips(seconds);
    });
}

void ZhanqiArmyManager::Remove() {
    // marks_ belongs to the overlay, so destroying the token alone would leave it on the board.
    marks_.Destroy();
    Destroy();
}

void ZhanqiArmyManager::UpdateShow() {
    const ZhanqiMan& leader = army->Leader();
    icon.SetPicture(ui::picture::Portrait(leader.GetIcon(), leader.pro));
    icon.SetMirrored(army->IsEnemy());
    probg.UpdateShow(leader.pro);
    duizhangname.SetText(leader.name);
    tnum.SetText(std::ssize(army->teams));
    for (ui::Label* label : {&duizhangname, &tnum}) label->SetColour(army->issp ? kBad : kWhite);
    shiqisprite.SetTint(SideColour(*army));
    shiqislider.SetHue(army->IsEnemy() ? ui::ProgressBar::Hue::Red : ui::ProgressBar::Hue::Jade);
    shiqislider.SetValue(army->FirstTeam().Strength());
    // Unless ishuweiing is set, a refresh breaks off a walk and puts the token back on its army's
    // cell.
    if (!ishuweiing) BackOldNode();
}

void ZhanqiArmyManager::UpdateAction() {
    anzhi.SetShown(!army->iscanaction);
    UpdateMarks();
}

void ZhanqiArmyManager::SetSelected(bool selected) {
    selected_ = selected;
    UpdateMarks();
}

void ZhanqiArmyManager::UpdateMarks() {
    bgsprite.SetShown(selected_ && army->iscanaction);
    isactioningtag.SetShown(selected_ && army->AwaitsOrders());
}

// The cells are in reverse: {C, B, A} is walked as A, B, C, since the next cell is taken from the
// back. The list must not be empty, as back() needs an element.
void ZhanqiArmyManager::Walk(Cells cells, ui::Action onArrival) {
    movelist = std::move(cells);
    onArrival_ = std::move(onArrival);
    nowtarget = movelist.back();
}

// Ends a walk without its arrival callback, which StepWalk() calls on reaching the last cell.
void ZhanqiArmyManager::BackOldNode() {
    movelist.clear();
    nowtarget = army->node;
    StandAt(nowtarget->nodepref->localpos);
}

void ZhanqiArmyManager::StandAt(ui::Point place) {
    SetOffset(place);
    marks_.SetOffset(place);
}

void ZhanqiArmyManager::StepWalk(float seconds) {
    if (!IsMoving()) return;
    const ui::Point goal = nowtarget->nodepref->localpos;
    // At 600 pixels a second, a frame of 0.05 seconds covers 30. With 50 left the token goes 0.6
    // of the way; with 20 left it stops on the cell and the other 10 are dropped. The test also
    // keeps a distance of zero out of the division.
    const float stride = kPixelsPerSecond * seconds, left = (goal - Offset()).Length();
    StandAt(left > stride ? ui::Lerp(Offset(), goal, stride / left) : goal);
    stepped.Emit(Offset(), stride);
    if (left > stride) return;

    movelist.pop_back();
    if (IsMoving()) {
        nowtarget = movelist.back();
    } else if (const ui::Action arrived = std::exchange(onArrival_, {})) {
        // The callback was taken out of onArrival_ before it runs, so a new Walk() started from
        // inside it keeps its own callback.
        arrived();
    }
}

void ZhanqiArmyManager::StepTips(float seconds) {
    hptipTimer += seconds;
    // The timer also runs while the queue is empty, so the first tip after a pause appears at
    // once, and the next ones follow at least 0.2 seconds apart.
    if (hptipTimer < kSecondsBetweenTips || hptiplist.empty()) return;
    hptipTimer = 0;
    marks_.Add<core::FightTipPref>().Width(160).At(ui::Anchor::Top, 0, -10).PlayAnim(hptiplist.front(), "g");
    hptiplist.pop_front();
}

void ZhanqiArmyManager::Zhan(ui::Action done) { PlayClash(kGoldLight, kLeastClash, 1, std::move(done)); }

void ZhanqiArmyManager::ToZhan(ui::Action done) { PlayClash(kRed, kGreatestClash, -1, std::move(done)); }

void ZhanqiArmyManager::PlayClash(Colour colour, int height, int direction, ui::Action done) {
    ui::Label& zhanlabel =
        marks_.Add<ui::Label>("zhanlabel", "战", ui::Font{56, true}).Ink(colour).Outlined().Centred();
    zhanlabel.Size(80).At(ui::Anchor::Centre).OwnPanel().SetScale(0);
    zhanlabel.EachFrame([&zhanlabel, height, direction, done = std::move(done)](float) mutable {
        // Integer division makes the heights 10, 12, 14, 16, 19 on the way up, and the way down
        // ends at 9. The step is taken per frame and not per second, so the pace follows the frame
        // rate.
        height += direction * (height / 5);
        // A height of 128 gives the word its normal size, and 256 twice that.
        zhanlabel.SetScale(2.0f * height / kGreatestClash);
        if (height > kLeastClash && height < kGreatestClash) return;
        zhanlabel.Destroy();
        done();
    });
}

// Just plays the effect; taking the token away is left to the caller.
void ZhanqiArmyManager::Dead(ui::Action done) { PlayEffect("midBeAttacked", std::move(done)); }

void ZhanqiArmyManager::PlayResAnim() {
    // PlayEffect() calls done without testing it, so an action that does nothing is passed.
    PlayEffect("star", [] {});
}

void ZhanqiArmyManager::PlayEffect(std::string_view name, ui::Action done) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kEffectFrames; ++frame)
        frames.push_back(ui::picture::Effect(name, frame, kEffectFrames));
    auto& guangxiao = marks_.Add<ui::FrameAnimation>("guangxiao").Size(90).At(ui::Anchor::Centre);
    // Six frames at 10 a second take 0.6 seconds.
    guangxiao.Play(std::move(frames), kEffectFramesPerSecond, [&guangxiao, done = std::move(done)] {
        guangxiao.Destroy();
        done();
    });
}

}  // namespace kw::maps
