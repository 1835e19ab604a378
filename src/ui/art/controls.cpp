/*
 * Paints buttons, tabs and check boxes from canvas paths. A pressed face sinks a little, and its
 * gradient is darkened and turned upside down; the plain and round buttons also lose their shadow.
 * DrawButton, DrawRound and DrawTab measure canvas.area directly, so their rims keep their width
 * at any size, while the grand round and the check box fit a fixed design and scale with it.
 */
#include "ui/art/controls.h"

namespace kw::ui::art {
namespace {

constexpr float kRim = 1.5f, kCut = 8, kTravel = 2;

Paint Pressed(Paint face) { return {face.bottom.Mixed(kInk, 0.25f), face.top.Mixed(kInk, 0.25f)}; }

Rect Lowered(Rect box) { return {box.x, box.y + kTravel, box.width, box.height}; }

float Radius(const Canvas& canvas) { return std::min(canvas.area.width, canvas.area.height) / 2; }

}  // namespace

void DrawButton(Canvas& canvas, const Finish& finish, bool pressed) {
    // Leaves room below for the shadow or the lowered face, and half a rim all round. On a canvas
    // 40 high the face runs from 0.75 to 37.25; lowered it ends at 39.25, and its rim at 40.
    const Rect raised = Rect{0, 0, canvas.area.width, canvas.area.height - kTravel}.Inset(kRim / 2, kRim / 2);
    const Rect face = pressed ? Lowered(raised) : raised;
    // A quarter of the shorter side at most, so that small buttons keep straight edges: a side of
    // 20 gives 5.
    const float cut = std::min(kCut, std::min(face.width, face.height) / 4);
    if (!pressed) canvas.Cut(Lowered(raised), cut).Fill(kShadow);
    canvas.Cut(face, cut).Fill(pressed ? Pressed(finish.face) : finish.face).Stroke(finish.rim, kRim);
    canvas.Cut(face.Inset(3.5f, 3.5f), cut * 0.75f).Stroke(finish.line);
}

void DrawRound(Canvas& canvas, Paint face, bool pressed) {
    const Point centre = canvas.area.Centre() + Point{0, pressed ? 0.5f : -0.5f};
    // Allows for the half unit of travel and the outer half of the rim, so the rim just touches
    // the area's edge.
    const float radius = Radius(canvas) - 0.5f - kRim / 2;
    // Ends on the edge too: with half side R, 0.75 + (R - 1.25) + 0.5 = R.
    if (!pressed) canvas.Disc(centre + Point{0, 1.25f}, radius + 0.5f).Fill(kShadow);
    canvas.Disc(centre, radius).Fill(pressed ? Pressed(face) : face).Stroke(kGold, kRim);
    canvas.Disc(centre, radius - std::min(4.0f, radius / 5)).Stroke(kSheen);
}

void DrawGrandRound(Canvas& canvas, bool pressed) {
    constexpr int kStuds = 24;
    canvas.Fit({-54, -54, 108, 108});
    canvas.Disc({}, 53).Fill(kInk).Stroke(kGoldDark);
    // Comes after the dark base, which therefore stays put while the face, ring and studs sink.
    if (pressed) canvas.Move({0, kTravel});
    canvas.Disc({}, 49).Fill(pressed ? Pressed(kRedPaint) : kRedPaint).Stroke(kGold, 2.5f);
    canvas.Disc({}, 38).Stroke(kGoldLight.WithAlpha(0.45f));
    for (int stud = 0; stud < kStuds; ++stud) {
        // The studs stand 15° apart, midway between the ring at 38 and the face's edge at 49.
        canvas.Disc(Around({}, 43.5f, 360.0f * stud / kStuds), 1.5f).Fill(kGoldLight);
    }
}

void DrawTab(Canvas& canvas, bool chosen) {
    const Rect box = canvas.area.Inset(0.5f, 0.5f);
    canvas.Polygon({{box.x, box.Bottom()},
                    {box.x, box.y + kCut},
                    {box.x + kCut, box.y},
                    {box.Right() - kCut, box.y},
                    {box.Right(), box.y + kCut},
                    {box.Right(), box.Bottom()}});
    canvas.Fill(chosen ? kParchmentPaint : kLacquerPaint).Stroke(chosen ? kGold : kGoldDark);
    // Comes last because it replaces the tab's path.
    if (chosen) canvas.Pill({box.Centre().x - 12.5f, box.Bottom() - 6, 25, 3}).Fill(kVermilion);
}

void DrawCheckBox(Canvas& canvas, bool checked) {
    canvas.Fit({-12, -12, 24, 24});
    canvas.Box({-11, -11, 22, 22}, 4).Fill(checked ? kRedPaint : kInk).Stroke(checked ? kGold : kGoldDark, kRim);
    if (checked) canvas.Shape("icon/check", kWhite, {}, 0.8f);
}

}  // namespace kw::ui::art
