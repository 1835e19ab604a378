/*
 * Plays a general's figure frame by frame. Init chooses figure, mode and scale and shows the first
 * frame; from then on the image's frame callback adds up time, steps through the cycle and, at its
 * end, chooses between idling and attacking. Each step hands the canvas a new pose, which
 * PaintFigure draws with the feet at the bottom centre of the box. The mode decides whether the
 * figure idles, attacks, alternates, or attacks once and disappears.
 */
#include "core/widgets/wujiang_ui_pref.h"

#include "base/log.h"
#include "base/lookup.h"
#include "core/records/wujiang.h"
#include "core/widgets/figure_frames.h"
#include "ui/art/pictures.h"
#include "ui/painter.h"

namespace kw::core {
namespace {

constexpr ui::Extent kBody{110, 140};
constexpr int kAttackFramesPerSecond = 7;
constexpr int kCyclesPerAttack = 3;
/// Absorbs the rounding of many added frame times.
constexpr float kWholeFrame = 1 - 1e-4f;

struct SpecialScale {
    std::string_view figure;
    float usual, inOneAttack;
};

constexpr SpecialScale kSpecialScales[] = {{"青龙", 1.5f, 0.9f}, {"白虎", 1.5f, 0.9f},       {"朱雀", 1.3f, 0.9f},
                                           {"玄武", 1.1f, 0.9f}, {"长坂坡赵云", 1.2f, 1.2f}, {"祝融", 2.5f, 2.5f},
                                           {"女娲", 2.5f, 2.5f}, {"蚩尤", 2.5f, 2.5f},       {"盘古", 2.5f, 2.5f}};

float OrdinaryScale(std::string_view mode) { return mode == "attack" ? 1.3f : 1.5f; }

float ScaleOf(std::string_view figure, std::string_view mode) {
    const SpecialScale* special = FindRow(kSpecialScales, &SpecialScale::figure, figure);
    if (!special) return OrdinaryScale(mode);
    return mode == "onlyOneattack" ? special->inOneAttack : special->usual;
}

}  // namespace

WujiangUIPref::WujiangUIPref(std::string name, float scale)
    : Widget(std::move(name)), image(Add<ui::Canvas<Pose>>("image", PaintFigure)), scale_(scale) {
    Size(kBody.width * scale, kBody.height * scale);
    image.Fill().Hidden();
    image.EachFrame([this](float seconds) { WJAnim(seconds); });
}

// The figure is placed half its height above its feet: at scale 1 it is 140 high, so feet at 300
// give 230.
WujiangUIPref& WujiangUIPref::StandAt(ui::Point feet) { return PlaceAt({feet.x, feet.y - GetLayout().height / 2}); }

void WujiangUIPref::Init(const Wujiang& wujiang, std::string_view mode) {
    figure_ = wujiang.GetWJQuanshen();
    profession_ = wujiang.pro;
    mirrored_ = wujiang.isfan;
    LogDebug("{}", figure_);

    animt = mode;
    attacking_ = IsOneOf(mode, "onlyattack", "onlyOneattack");
    index = 1;
    atkcount = AttackFrameCount(figure_);
    mancount = IdleFrameCount(figure_);
    bossdaxiao = ScaleOf(figure_, mode);
    image.Show();
    ShowFrame();
}

void WujiangUIPref::WJAnim(float seconds) {
    // An idle cycle lasts one second however many frames it has.
    const int spd = attacking_ ? kAttackFramesPerSecond : mancount;
    // The timer counts frames, not seconds: at 60 updates a second, an idle cycle of 4 frames adds
    // 4/60 each time and moves on after 15.
    timer += seconds * static_cast<float>(spd);
    if (timer < kWholeFrame) return;
    // Any surplus is dropped, so a long update still advances by one frame only.
    timer = 0;
    NextFrame();
}

void WujiangUIPref::NextFrame() {
    if (index < FramesInCycle()) {
        ++index;
    } else if (animt == "onlyOneattack") {
        image.Hide();
        // The copy keeps the action alive if the call replaces onFinished_ or destroys the figure;
        // nothing here touches a member afterwards.
        if (const ui::Action finished = onFinished_) finished();
        return;
    } else {
        NextCycle();
    }
    ShowFrame();
}

void WujiangUIPref::NextCycle() {
    index = 1;
    if (animt == "onlyidle") return;
    // Counting from 1, cycles 1 and 2 are idle and cycle 3 attacks; when that ends the count
    // reaches 4 and goes back to 1. In "onlyattack" the figure never leaves the attack.
    ++animtypeindex;
    if (!attacking_) {
        attacking_ = animtypeindex % kCyclesPerAttack == 0;
    } else if (animt != "onlyattack" && animtypeindex > kCyclesPerAttack) {
        animtypeindex = 1;
        attacking_ = false;
    }
}

void WujiangUIPref::ShowFrame() {
    using ui::picture::Motion;
    const Motion motion = attacking_ ? Motion::kAttack : Motion::kIdle;
    // The scale is relative to an ordinary figure in the same mode, which comes out at scale_
    // itself. "青龙" in "onlyOneattack" gets 0.9 / 1.5 = 0.6 of it.
    image.Draw({FigurePicture(figure_, profession_, motion, index, FramesInCycle()),
                scale_ * bossdaxiao / OrdinaryScale(animt), mirrored_});
}

void WujiangUIPref::PaintFigure(ui::Painter& painter, ui::Extent box, const Pose& pose) {
    // The feet's offset grows with the picture, so figures of any scale stand on the same spot,
    // and large ones may reach beyond the box.
    const ui::Point corner = ui::Point{box.width / 2, box.height} - ui::picture::kFigureFeet * pose.scale;
    const ui::Extent size = ui::picture::kFigureSize * pose.scale;
    painter.Picture(pose.picture, {corner.x, corner.y, size.width, size.height}, {.mirrored = pose.mirrored});
}

}  // namespace kw::core
