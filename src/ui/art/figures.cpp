/*
 * Draws generals and beasts by stacking named vector shapes around an origin between the feet, so
 * heights above the ground are negative y. DrawFigure turns the frame number into a Pose, then
 * draws a row of kBeasts if the name has one and otherwise a general dressed by a Costume.
 * DrawSheetFigure mirrors the canvas and hands over to DrawFigure, while DrawPortrait ignores
 * frames and enlarges the same body parts around the face. Later shapes cover earlier ones, and a
 * transform must come before the shapes it is to move.
 */
#include "ui/art/figures.h"

#include <array>
#include <numbers>

#include "base/lookup.h"
#include "ui/art/costume.h"
#include "ui/art/pictures.h"

namespace kw::ui::art {
namespace {

constexpr int kUsualIdleFrames = 3, kUsualAttackFrames = 6, kSheetFrames = 12;
constexpr Point kShoulder{12, -69}, kBannerMiddle{-37, -108}, kFace{0, -87}, kSaddle{-5, -22};
constexpr float kRiderScale = 0.9f;

// `parts` are listed from back to front, and unused places at the end stay empty for DrawBeast to
// skip. `face` is the point that a portrait centres on.
struct Beast {
    std::string_view name;
    Colour hide;
    Point face;
    std::array<std::string_view, 3> parts;
};
constexpr std::array kBeasts{
    Beast{"白虎", Colour::Hex(0xECE6D6), {38, -58}, {"beast/body", "beast/head"}},
    Beast{"青龙", Colour::Hex(0x2F9C8A), {38, -64}, {"beast/serpent", "beast/horns", "beast/head"}},
    Beast{"朱雀", Colour::Hex(0xD8492B), {32, -78}, {"beast/bird"}},
    Beast{"玄武", Colour::Hex(0x4D6A78), {38, -58}, {"beast/body", "beast/shell", "beast/head"}},
};

/// Angles are in degrees, clockwise.
struct Pose {
    float arm = 0, lean = 0, stretch = 1;
};

struct KeyPose {
    float time, arm, lean;
};
// Times must rise from 0 to 1, because AttackPose looks for the first key that is not yet past and
// blends from the one before it. The arm draws back to -50, strikes through to 70 and returns to
// rest.
constexpr std::array kStrike{KeyPose{0, 0, 0}, KeyPose{0.3f, -50, -6}, KeyPose{0.6f, 70, 10}, KeyPose{1, 0, 0}};

// Frame 3 of 6 is time 0.5, which lies two thirds of the way from 0.3 to 0.6: the arm is at -50 +
// 120 * 2/3 = 30 degrees.
Pose AttackPose(float time) {
    for (std::size_t key = 1; key < kStrike.size(); ++key) {
        const KeyPose from = kStrike[key - 1], to = kStrike[key];
        if (time > to.time) continue;
        const float share = (time - from.time) / (to.time - from.time);
        return {std::lerp(from.arm, to.arm, share), std::lerp(from.lean, to.lean, share)};
    }
    // A frame beyond the last one gives a time above 1 and ends here, in the resting pose.
    return {};
}

Pose PoseOf(const Subject& subject) {
    const int usual = subject.attacking ? kUsualAttackFrames : kUsualIdleFrames;
    // At least 1, so that a hint of 0 cannot divide by zero; a float, so that the divisions below
    // keep their fractions.
    const float frames = std::max(1, subject.NumberHint(0, usual));
    if (subject.attacking) return AttackPose(subject.frame / frames);
    // Frame 1 starts at phase 0 and the cycle closes after `frames`. With three frames the sine is
    // 0, 0.87 and -0.87, so the arm sways about 2.6 degrees either way.
    const float breath = std::sin(2 * std::numbers::pi_v<float> * (subject.frame - 1) / frames);
    return {3 * breath, 0, 1 + 0.02f * breath};
}

void DrawBeast(Canvas& canvas, const Beast& beast) {
    for (const std::string_view part : beast.parts) {
        if (!part.empty()) canvas.Shape(part, beast.hide);
    }
}

void DrawBanner(Canvas& canvas, const Costume& costume, std::string_view name) {
    canvas.Shape("figure/banner", costume.cloth);
    canvas.Glyph(name, kBannerMiddle, 17, kText);
}

void DrawUpperBody(Canvas& canvas, const Costume& costume, float arm) {
    const Canvas::Scope scope(canvas);
    canvas.Shape(costume.calling.robed ? "figure/robe" : "figure/torso", costume.cloth);
    canvas.Shape("figure/face");
    canvas.Shape(costume.hat, costume.cloth);
    if (!costume.beard.empty()) canvas.Shape(costume.beard);
    // The arm comes last to lie in front of the body, and turns about the shoulder rather than the
    // feet.
    canvas.Turn(arm, kShoulder).Shape(costume.calling.arm, costume.cloth);
}

void DrawOnFoot(Canvas& canvas, const Costume& costume, float arm) {
    if (!costume.calling.robed) {
        canvas.Shape("figure/cape", costume.cloth);
        canvas.Shape("figure/legs");
    }
    DrawUpperBody(canvas, costume, arm);
}

void DrawRider(Canvas& canvas, const Costume& costume, std::string_view name, float arm) {
    {
        // Banner and cape are drawn before the horse so that it covers them. The scope confines
        // the saddle's move and scale to them, which is why both are repeated for the upper body
        // below.
        const Canvas::Scope behindTheHorse(canvas);
        canvas.Move(kSaddle).Scale(kRiderScale);
        DrawBanner(canvas, costume, name);
        canvas.Shape("figure/cape", costume.cloth);
    }
    canvas.Shape("figure/horse", costume.cloth);
    canvas.Shape("figure/rider-leg");
    canvas.Move(kSaddle).Scale(kRiderScale);
    DrawUpperBody(canvas, costume, arm);
}

void DrawGeneral(Canvas& canvas, const Subject& subject, Pose pose) {
    const Costume costume(subject.name, subject.Hint(1));
    const bool rides = subject.Hint(2) == picture::kRides;
    const float shadow = rides ? 44 : 32;
    // Callings that do not swing keep the arm still in an attack and only lean; when idle, their
    // arm still sways.
    const float arm = subject.attacking && !costume.calling.swings ? 0 : pose.arm;
    // The shadow is drawn before the lean and stretch, so it stays flat on the ground.
    canvas.Oval({-shadow, -6, 2 * shadow, 12}).Fill(kBlack.WithAlpha(0.28f));
    canvas.Turn(pose.lean).Scale(1, pose.stretch);
    if (rides) return DrawRider(canvas, costume, subject.name, arm);
    DrawBanner(canvas, costume, subject.name);
    DrawOnFoot(canvas, costume, arm);
}

}  // namespace

void DrawFigure(Canvas& canvas, const Subject& subject) {
    using picture::kFigureFeet, picture::kFigureSize;
    canvas.Fit({-kFigureFeet.x, -kFigureFeet.y, kFigureSize.width, kFigureSize.height});
    const Pose pose = PoseOf(subject);
    const Beast* beast = FindRow(kBeasts, &Beast::name, subject.name);
    if (!beast) return DrawGeneral(canvas, subject, pose);
    // A beast is long: it leans on its leading or trailing paws, so that neither sinks out of the picture.
    canvas.Turn(pose.lean, {pose.lean > 0 ? 20.0f : -20.0f, 0}).Scale(1, pose.stretch);
    DrawBeast(canvas, *beast);
}

void DrawSheetFigure(Canvas& canvas, const Subject& subject) {
    Subject facingRight = subject;
    if (subject.frame > kSheetFrames) {
        facingRight.frame -= kSheetFrames;
        // Maps x to width - x, so frame 13 is frame 1 seen in a mirror. This must precede the
        // fitting in DrawFigure, because it works in the canvas's own size.
        canvas.Move({canvas.area.width, 0}).Scale(-1, 1);
    }
    DrawFigure(canvas, facingRight);
}

void DrawPortrait(Canvas& canvas, const Subject& subject) {
    constexpr float kShownHeight = 66;
    const Costume costume(subject.name, subject.Hint(0));
    const Colour tint = costume.calling.portraitTint;
    const Rect area = canvas.area;
    canvas.Box(area).Fill({Colour::Hex(0x8A7A66).Mixed(tint, 0.3f), kInk.Mixed(tint, 0.2f)});
    canvas.Disc({area.width * 0.54f, area.height * 0.44f}, area.height * 0.36f).Fill(kParchment.WithAlpha(0.3f));
    if (subject.name.empty()) return;

    const Beast* beast = FindRow(kBeasts, &Beast::name, subject.name);
    // The face is brought to the origin, enlarged and then placed left of the centre at half
    // height. An area 132 high gives a scale of 2 and so shows 66 units of the figure.
    canvas.Move({area.width * 0.47f, area.height / 2}).Scale(area.height / kShownHeight);
    canvas.Move((beast ? beast->face : kFace) * -1);
    if (beast) return DrawBeast(canvas, *beast);
    DrawOnFoot(canvas, costume, 0);
}

}  // namespace kw::ui::art
