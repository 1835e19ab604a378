/*
 * Shows a unit's state over its head and its place on the action bar. The owner pushes values in:
 * the troop bar is set directly, while pips and buffs go through methods that ignore an unusable
 * count or an unchanged list. The marker keeps the share it shows and glides from there toward the
 * one it is given.
 */
#include "battle/playback/field/unit_gauges.h"

#include "battle/playback/field/buff_icon.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using Hue = ui::ProgressBar::Hue;

constexpr ui::Extent kGaugesSize{78, 22};
constexpr int kBuffsPerRow = 4;
constexpr float kMarkerSide = 32;
constexpr int kSlowestMarker = 50;
constexpr Colour kViewersTint{0.4f, 0.85f, 1}, kOthersTint{1, 0.55f, 0.55f};

}  // namespace

UnitGauges::UnitGauges(bool viewersSide)
    : Widget("hpbarg"),
      hpSlider(Add<ui::ProgressBar>("hpSlider", viewersSide ? Hue::Jade : Hue::Red).Size(62, 9)),
      probg(Add<core::ProfessionBadge>().At(ui::Anchor::Left, 0, 2)),
      bufflist(Add<ui::Group<BuffIcon>>("bufflist", kBuffsPerRow).Gap(2).Width(kGaugesSize.width)) {
    Size(kGaugesSize.width, kGaugesSize.height);
    hpSlider.At(ui::Anchor::Right, 0, 3);
    bufflist.At(ui::Anchor::BottomLeft, 0, -kGaugesSize.height - 2);
    ui::Row& pips = Add<ui::Row>().Gap(1).At(ui::Anchor::TopRight, -2, -1);
    for (ui::Sprite*& pip : energy) pip = &pips.Add<ui::Sprite>("energy", "气灰改").Size(10);
}

void UnitGauges::UpdateEnergy(int cp) {
    if (cp < 0 || cp > std::ssize(energy)) return;
    for (int pip = 0; pip < std::ssize(energy); ++pip) energy[pip]->SetPicture(pip < cp ? "气黄改" : "气灰改");
}

void UnitGauges::ShowBuffs(const std::vector<core::Buff>& buffs) {
    std::string text;
    for (const core::Buff& buff : buffs) text += fmt::format("{}+{}+{}|", buff.type, buff.time, buff.num);
    // The text stands for the whole list: type, time and num of each buff in order. An empty list
    // gives an empty text, which matches the initial state, so nothing is built for it at first.
    if (std::exchange(shownBuffs_, text) != text) bufflist.Show(buffs);
}

// Hidden gauges count as 0, so whatever is stacked above them drops back down.
float UnitGauges::BuffsHeight() const { return IsSwitchedOn() ? bufflist.Frame().height : 0; }

BarMarker::BarMarker(std::string_view figure, std::string_view profession, bool viewersSide) : Widget("atnode") {
    Size(kMarkerSide).At(ui::Anchor::Left);
    core::Portrait& portrait = Add<core::Portrait>("portrait", kMarkerSide);
    portrait.UpdateShow(figure, profession);
    portrait.probg.Hide();
    portrait.frame.SetTint(viewersSide ? kViewersTint : kOthersTint);
}

void BarMarker::JumpTo(float share) {
    share_ = std::clamp(share, 0.0f, 1.0f);
    // The marker's own width is taken off, so a share of 1 puts its right edge at the end of the
    // bar.
    SetOffset({share_ * (Parent()->GetLayout().width - kMarkerSide), 0});
}

void BarMarker::Follow(float share, int speed, float seconds) {
    const float goal = std::clamp(share, 0.0f, 1.0f);
    // At speed 100 the marker crosses the bar in half a second; speeds below 50 count as 50 and
    // take one second.
    const float stride = seconds * 2 * static_cast<float>(std::max(speed, kSlowestMarker)) / 100;
    // A goal behind the marker means that the bar was spent: from 0.9 with a goal of 0.2 it jumps
    // to 0, and later calls climb to 0.2.
    JumpTo(share_ > goal ? 0 : std::min(share_ + stride, goal));
}

}  // namespace kw::battle
