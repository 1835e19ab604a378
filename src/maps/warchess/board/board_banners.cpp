/*
 * Shows the battle's large messages in a band that fades in, stays and fades out. Step drives each
 * FadingBanner frame by frame, with isshow and the opacity together telling the phase.
 * BoardBanners fills one of its three banners and calls Play, passing the action to run once it
 * has faded. The central banner goes by time, while those for achievements and stars wait for a
 * press.
 */
#include "maps/warchess/board/board_banners.h"

#include "base/lookup.h"
#include "maps/warchess/chapters/hero_story.h"
#include "maps/warchess/chapters/reward_rows.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

// Fading moves in steps that need not land on 1 or 0, so these are near enough to finish. At a
// speed of 2, fading in takes about 0.95 / 2 = 0.48 seconds.
constexpr float kNearlyWhole = 0.95f, kNearlyGone = 0.05f;
constexpr float kConditionSeconds = 2, kNoticeSeconds = 1;

// Returns the inner column, so that whatever is added later stays between the two dividers.
ui::Column& AddBand(ui::Node& banner) {
    ui::Column& band =
        banner.Add<ui::Column>("band").Dock(ui::Anchor::Centre, -50).Gap(0).Background(kInk.WithAlpha(0.88f));
    band.Add<ui::Divider>();
    ui::Column& content = band.Add<ui::Column>().Padding(24, 16);
    band.Add<ui::Divider>();
    return content;
}

ui::Column& Headed(FadingBanner& banner, std::string_view heading) {
    banner.content.Add<ui::Label>("heading", heading, ui::kTitle).Accent().Centred();
    return banner.content;
}

// Only the first condition is fixed; CenterStarShow fills the other two, whose order varies.
std::array<ui::Label*, kStarsPerChapter> AddStarConditions(ui::Column& content) {
    std::array<ui::Label*, kStarsPerChapter> labels;
    for (ui::Label*& label : labels) label = &content.Add<ui::Label>("stardescs").Centred();
    labels[0]->SetText("战斗胜利");
    return labels;
}

}  // namespace

FadingBanner::FadingBanner(std::string name, float fadeSpeed)
    : Widget(std::move(name)), content(AddBand(*this)), fadeSpeed_(fadeSpeed) {
    Fill().OwnPanel().Hidden();
    EachFrame([this](float seconds) { Step(seconds); });
}

FadingBanner& FadingBanner::UntilPressed(ui::Scene& scene) {
    scene.pressed.Connect(Life(), [this](ui::Point) {
        // A press during the fade is ignored. The exact comparison works because Step sets the
        // opacity to 1 itself, and clearing isshow makes it begin the fade out.
        if (IsShown() && Opacity() == 1) isshow = false;
    });
    Add<ui::Label>("hint", "点击任意处继续", ui::kCaption).Outlined().At(ui::Anchor::Centre, 0, 130);
    return Blocking().Background(kVeil);
}

void FadingBanner::Play(float holdSeconds, ui::Action onFaded) {
    secondsToHold_ = holdSeconds;
    onFaded_ = std::move(onFaded);
    isshow = true;
    SetOpacity(0);
    Show();
}

void FadingBanner::Step(float seconds) {
    if (isshow && Opacity() < kNearlyWhole) {
        SetOpacity(Opacity() + fadeSpeed_ * seconds);
    } else if (isshow) {
        SetOpacity(1);
        secondsToHold_ -= seconds;
        // With a hold of 0, the first frame at full opacity already ends it.
        isshow = secondsToHold_ > 0;
    } else if (Opacity() > kNearlyGone) {
        SetOpacity(Opacity() - fadeSpeed_ * seconds);
    } else {
        Hide();
        // The action is taken out of its member before it runs, and after hiding, so it can call
        // Play on this banner again without its new action or its showing being undone.
        std::exchange(onFaded_, {})();
    }
}

BoardBanners::BoardBanners(ui::Node& screen, ui::Scene& scene)
    : centershow(screen.Add<FadingBanner>("centershow", 2)),
      shenglitiaojiantag(centershow.content.Add<ui::Label>("shenglitiaojiantag", "胜利条件").Muted().Centred()),
      centershowl(centershow.content.Add<ui::Label>("centershowl").Centred().Outlined()),
      centershowcj(screen.Add<FadingBanner>("centershowcj", 1).UntilPressed(scene)),
      centershowcjl(Headed(centershowcj, "达成成就").Add<ZhanqiChengjiuPref>()),
      centershowstarnum(screen.Add<FadingBanner>("centershowstarnum", 1).UntilPressed(scene)),
      showstars(Headed(centershowstarnum, "战斗评价").Add<ui::Stars>("showstars", 56).Aligned(ui::Align::Centre)),
      stardescs(AddStarConditions(centershowstarnum.content)) {}

void BoardBanners::CenterShow(std::string_view text, ui::Action onFaded) {
    const bool condition = text.starts_with('*'), turn = IsOneOf(text, kOwnTurn, kEnemyTurn, kAllyTurn);
    shenglitiaojiantag.SetShown(condition);
    centershowl.SetText(text);
    centershowl.SetFont(condition ? ui::kHeading : ui::Font{34, true});
    centershowl.SetColour(IsOneOf(text, kEnemyTurn, "战斗失败") ? kBad : text == kAllyTurn ? kGood : kGoldLight);
    // A condition stays for 2 seconds and other news for 1, while a change of turn fades again at
    // once.
    centershow.Play(condition ? kConditionSeconds : turn ? 0 : kNoticeSeconds, std::move(onFaded));
}

void BoardBanners::CenterCjShow(const std::shared_ptr<core::Achieve>& achieve, ui::Action onFaded) {
    centershowcjl.UpdateShow(achieve);
    centershowcj.Play(ui::kUnbounded, std::move(onFaded));
}

// The fields are stars, turns, losses and which condition comes first. "2*10*1*dead" puts the
// losses second and the 10 turns third, and lights the first two lines.
void BoardBanners::CenterStarShow(std::string_view info, ui::Action onFaded) {
    const Fields fields(info, '*');
    // Capped, so that no more stars are asked for than the row has.
    const int stars = std::min(fields.Int(0), kStarsPerChapter);
    const bool lossesFirst = fields.View(3) == "dead";
    stardescs[lossesFirst ? 2 : 1]->SetText(fields.Text(1) + "回合内通关");
    stardescs[lossesFirst ? 1 : 2]->SetText("阵亡队伍不超过" + fields.Text(2));
    showstars.SetStars(stars, kStarsPerChapter);
    for (int index = 0; ui::Label * label : stardescs) label->SetColour(index++ < stars ? kText : kGrey);
    centershowstarnum.Play(ui::kUnbounded, std::move(onFaded));
}

// Relies on the label keeping its text after the banner has faded.
bool BoardBanners::LastSaidOwnTurn() const { return centershowl.Text() == kOwnTurn; }

void BoardBanners::Reset() {
    // Emptied so that LastSaidOwnTurn does not answer from an earlier message.
    centershowl.SetText("");
    for (FadingBanner* banner : {&centershow, &centershowcj, &centershowstarnum}) banner->Hide();
}

}  // namespace kw::maps
