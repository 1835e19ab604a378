/*
 * Draws the backings of widgets from plain shapes and keeps them in one table of name, size and
 * draw function. FindSkin looks a row up by name, and its draw function then paints on the canvas
 * it is handed. The draw functions work from canvas.area and not from the size in the row, so a
 * skin keeps its rim and corner sizes when a widget is larger or smaller. A few shared helpers
 * make most of the shapes, and later calls paint over earlier ones, so the order of the calls
 * matters.
 */
#include "ui/art/skins.h"

#include "base/lookup.h"
#include "ui/art/controls.h"
#include "ui/art/landscape.h"

namespace kw::ui::art {
namespace {

// Far more than half of any side in the table, so Pill can ask for round ends at every size
// without working out half the height.
constexpr float kFullyRound = 10000;
constexpr Finish kMain{kRedPaint}, kPlain{Fade(0x553326, 0x2A1B17)}, kLocked{kLockedPaint, kLockedRim};
constexpr Finish kReward{kGoldPaint, kGoldDark, kGoldDark.WithAlpha(0.3f)}, kPlaque{Fade(0x46291F, 0x15100E)};
constexpr Paint kRound = Fade(0x5B3F2F, 0x2B1B16), kRoundRed = Fade(0x9A3A28, 0x4A1A14);
constexpr Paint kRoundJade = Fade(0x3F6A62, 0x1C302E);

/// A rounded box whose rim lies just inside the picture.
void Plate(Canvas& canvas, float radius, Paint paint, Colour rim = kClear, float width = 1) {
    // Half of a stroke falls outside its path, so the box moves in by half the rim. A rim of 2
    // gives an inset of 1 and covers the outermost 2 pixels. Without a rim the fill runs right to
    // the edge.
    const float inset = rim == kClear ? 0 : width / 2;
    canvas.Box(canvas.area.Inset(inset, inset), radius).Fill(paint).Stroke(rim, width);
}

void Pill(Canvas& canvas, Paint paint, Colour rim = kClear, float width = 1) {
    Plate(canvas, kFullyRound, paint, rim, width);
}

// A flat bar that ends in a point at the left and the right. The box moves in by the whole rim at
// the sides but by half of it above and below, so a 200 by 40 ribbon with a rim of 1.5 gets a box
// of 197 by 38.5.
void Lozenge(Canvas& canvas, Paint paint, float rim) {
    const Rect box = canvas.area.Inset(rim, rim / 2);
    // The points are at most 16 long. Half the height as a limit keeps the slopes of a low box at
    // 45 degrees, and half the width keeps the two ends from crossing in a narrow one. The 38.5
    // high ribbon gets min(16, 19.25, 98.5) = 16.
    const float tip = std::min({16.0f, box.height / 2, box.width / 2}), middle = box.Centre().y;
    canvas.Polygon({{box.x, middle},
                    {box.x + tip, box.y},
                    {box.Right() - tip, box.y},
                    {box.Right(), middle},
                    {box.Right() - tip, box.Bottom()},
                    {box.x + tip, box.Bottom()}});
    canvas.Fill(paint).Stroke(kGold, rim);
}

/// Draws the top left corner, with the corner at the origin, then its three reflections.
template <class Draw>
void InCorners(Canvas& canvas, float inset, Draw draw) {
    const Rect box = canvas.area.Inset(inset, inset);
    for (const Point side : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
        // Each corner needs a scope of its own, or its move and mirroring would carry over into
        // the next corner.
        const Canvas::Scope scope(canvas);
        // A scale of -1 mirrors the axis, so for the drawing positive x and y lead into the
        // picture from whichever corner it stands in.
        canvas.Move({side.x > 0 ? box.x : box.Right(), side.y > 0 ? box.y : box.Bottom()}).Scale(side.x, side.y);
        draw();
    }
}

void Frets(Canvas& canvas, float inset) {
    // The corner ornament has its full size once the shorter side reaches 56 and shrinks in
    // proportion below that, so a box 28 high gets it at half size. It never grows beyond full
    // size.
    const float scale = std::min(1.0f, std::min(canvas.area.width, canvas.area.height) / 56);
    InCorners(canvas, inset, [&] { canvas.Shape("scene/corner", kWhite, {}, scale); });
}

void Frame(Canvas& canvas) {
    Plate(canvas, 4, kPanelPaint, kGoldDark);
    Frets(canvas, 1);
}

void Popup(Canvas& canvas) {
    Plate(canvas, 6, kLacquerPaint, kGold, 2);
    Frets(canvas, 6);
}

void Brackets(Canvas& canvas) {
    // The arms follow the shorter side, so brackets on a long box stay apart: a 60 by 60 cell gets
    // arms of about 13.3.
    const float arm = std::min(canvas.area.width, canvas.area.height) / 4.5f;
    // The wide dark stroke goes first and the white one on top, which leaves a dark edge of 1 on
    // both sides. The inset of 2.5 is half the wide stroke and keeps it inside the picture.
    InCorners(canvas, 2.5f, [&] { canvas.Line({{0, arm}, {0, 0}, {arm, 0}}).Stroke(kInk, 5).Stroke(kWhite, 3); });
}

void Parchment(Canvas& canvas) {
    Plate(canvas, 3, kParchmentPaint, kGoldDark);
    canvas.Box(canvas.area.Inset(4.5f, 4.5f), 1).Stroke(kGoldDark.WithAlpha(0.45f));
}

void Seal(Canvas& canvas) {
    Plate(canvas, 3, kVermilion);
    canvas.Box(canvas.area.Inset(2, 2), 2).Stroke(kText.WithAlpha(0.7f), 0.8f);
}

void TitleBar(Canvas& canvas) {
    constexpr float kFretStep = 14, kButtonRoom = 62;
    const Rect bar = canvas.area;
    canvas.Box(bar).Fill(Fade(0x5A2018, 0x2A1B17));
    // Leaves 62 free at either end and counts the whole frets that fit between: a bar 405 wide
    // gives 281 / 14, so 20. A bar too narrow for any gives zero or less, and the loop does not
    // run.
    const int frets = static_cast<int>((bar.width - 2 * kButtonRoom) / kFretStep);
    for (int fret = 0; fret < frets; ++fret) {
        const Canvas::Scope scope(canvas);
        // Centres the row. A fret is 10 wide in a step of 14, and the extra 2 puts half of the
        // spare 4 on each side of it. With 20 frets on a 405 wide bar the first starts at 64.5 and
        // the last ends at 340.5, which is 64.5 from the right edge.
        canvas.Move({bar.Centre().x + (fret - frets / 2.0f) * kFretStep + 2, bar.Bottom() - 5.5f});
        canvas.Line({{0, 0}, {0, -6}, {10, -6}, {10, 0}, {4, 0}, {4, -3}, {7, -3}}).Stroke(kGold.WithAlpha(0.28f));
    }
    canvas.Box({0, bar.Bottom() - 2, bar.width, 2}).Fill(kGold);
}

void HubBar(Canvas& canvas) {
    canvas.Box(canvas.area).Fill(Fade(0x5A2018, 0x2A1B17));
    canvas.Box({0, canvas.area.Bottom() - 2, canvas.area.width, 2}).Fill(kGold);
}

void HubDock(Canvas& canvas) {
    canvas.Box(canvas.area).Fill(Fade(0x5A2018, 0x2A1B17));
    canvas.Box({0, 0, canvas.area.width, 1}).Fill(kGoldDark);
}

void TabBar(Canvas& canvas) {
    constexpr float kFoot = 9;
    const Rect bar = canvas.area;
    canvas.Box(bar).Fill(Paint{kLacquer, kInk});
    canvas.Box({0, 0, bar.width, 1}).Fill(kGoldDark);
    // The line lies 9 above the bottom edge and is 2 high, so 7 pixels of the bar show below it.
    canvas.Box({0, bar.Bottom() - kFoot, bar.width, 2}).Fill(kGold);
}

void Bubble(Canvas& canvas) {
    constexpr float kTail = 6;
    // The lowest 6 pixels stay free for the tail. In a bubble 44 high the box ends at 37.5 and the
    // tip of the tail reaches 42.75.
    const Rect box = Rect{0, 0, canvas.area.width, canvas.area.height - kTail}.Inset(0.5f, 0.5f);
    // The tail starts a little above the box's lower edge, so that its fill, painted after the
    // box, runs over the rim there and joins the two shapes.
    const Point root{box.Centre().x, box.Bottom() - 0.75f};
    canvas.Box(box, 8).Fill(kParchmentPaint).Stroke(kGoldDark);
    canvas.Line({root - Point{kTail, 0}, root + Point{0, kTail}, root + Point{kTail, 0}});
    // The tail hangs from the lower end of the box's gradient, so it takes that end's colour. Its
    // path is an open line, which leaves the side towards the box without a stroke.
    canvas.Fill(kParchmentPaint.bottom).Stroke(kGoldDark);
}

void Glow(Canvas& canvas) {
    // The glow is drawn in a unit square that is stretched to the area, so it becomes an ellipse
    // on a widget that is not square.
    canvas.Scale(canvas.area.width, canvas.area.height);
    canvas.Oval({0, 0, 1, 1}).Glow(kWhite);
}

void Jewel(Canvas& canvas) {
    const Rect box = canvas.area.Inset(0.5f, 0.5f);
    const Point middle = box.Centre();
    canvas.Polygon({{box.x, middle.y}, {middle.x, box.y}, {box.Right(), middle.y}, {middle.x, box.Bottom()}});
    canvas.Fill(kWhite).Stroke(kInk);
}

void Halo(Canvas& canvas) {
    // The inset is half of the faint stroke of 6, which therefore just reaches the edge of the
    // picture; the bright stroke runs along its middle.
    canvas.Oval(canvas.area.Inset(3, 3)).Stroke(kGoldLight.WithAlpha(0.3f), 6).Stroke(kGoldLight, 2.5f);
}

constexpr Extent kButton{121, 46}, kTap{44, 44}, kGrand{108, 108}, kChip{71, 34}, kBar{121, 14}, kCell{60, 60};
constexpr Extent kRow{381, 76}, kField{186, 44}, kSmall{24, 24};

// Each lambda must stay without captures, since only then does it convert to the plain function
// pointer in Skin. Whatever varies between two rows, such as a pressed state or a rim, is
// therefore written out in the lambda itself.
constexpr Skin kSkins[] = {
    {"button-main", kButton, [](Canvas& c) { DrawButton(c, kMain); }},
    {"button-main-down", kButton, [](Canvas& c) { DrawButton(c, kMain, true); }},
    {"button-plain", kButton, [](Canvas& c) { DrawButton(c, kPlain); }},
    {"button-plain-down", kButton, [](Canvas& c) { DrawButton(c, kPlain, true); }},
    {"button-reward", kButton, [](Canvas& c) { DrawButton(c, kReward); }},
    {"button-reward-down", kButton, [](Canvas& c) { DrawButton(c, kReward, true); }},
    {"button-locked", kButton, [](Canvas& c) { DrawButton(c, kLocked); }},
    {"button-locked-down", kButton, [](Canvas& c) { DrawButton(c, kLocked, true); }},
    {"plaque", {44, 64}, [](Canvas& c) { DrawButton(c, kPlaque); }},
    {"plaque-locked", {44, 64}, [](Canvas& c) { DrawButton(c, kLocked); }},
    {"round", kTap, [](Canvas& c) { DrawRound(c, kRound); }},
    {"round-down", kTap, [](Canvas& c) { DrawRound(c, kRound, true); }},
    {"round-red", kTap, [](Canvas& c) { DrawRound(c, kRoundRed); }},
    {"round-red-down", kTap, [](Canvas& c) { DrawRound(c, kRoundRed, true); }},
    {"round-jade", kTap, [](Canvas& c) { DrawRound(c, kRoundJade); }},
    {"round-jade-down", kTap, [](Canvas& c) { DrawRound(c, kRoundJade, true); }},
    {"round-grand", kGrand, [](Canvas& c) { DrawGrandRound(c, false); }},
    {"round-grand-down", kGrand, [](Canvas& c) { DrawGrandRound(c, true); }},
    {"chip", kChip, [](Canvas& c) { Pill(c, kInk, kGoldDark); }},
    {"chip-on", kChip, [](Canvas& c) { Pill(c, kRedPaint, kGold); }},
    {"tab", {92, 44}, [](Canvas& c) { DrawTab(c, false); }},
    {"tab-on", {92, 48}, [](Canvas& c) { DrawTab(c, true); }},
    {"box", kSmall, [](Canvas& c) { DrawCheckBox(c, false); }},
    {"box-on", kSmall, [](Canvas& c) { DrawCheckBox(c, true); }},
    {"knob", kSmall, [](Canvas& c) { Pill(c, kGoldPaint, kGoldDark, 1.5f); }},
    {"input", kField, [](Canvas& c) { Plate(c, 4, kInk, kGoldDark); }},
    {"input-on", kField, [](Canvas& c) { Plate(c, 4, kInk, kGoldLight, 1.5f); }},

    {"page", kScreen.Size(), DrawLacquerPage},
    {"title-bar", {kScreen.width, kTitleBarHeight}, TitleBar},
    {"hub-bar", {kScreen.width, 104}, HubBar},
    {"hub-dock", {kScreen.width, 100}, HubDock},
    {"tab-bar", {kScreen.width, kTabBarHeight}, TabBar},
    {"plate", kRow, [](Canvas& c) { Plate(c, 4, kPanelPaint, kGoldDark); }},
    {"plate-on", kRow, [](Canvas& c) { Plate(c, 4, Fade(0x5A3424, 0x2E1C16), kGoldLight, 1.5f); }},
    {"frame", {kContentWidth, 160}, Frame},
    {"popup", {kPopupWidth, 262}, Popup},
    {"ribbon", {200, 40}, [](Canvas& c) { Lozenge(c, kRedPaint, 1.5f); }},
    {"tip", {300, 36}, [](Canvas& c) { Lozenge(c, kInk.WithAlpha(0.92f), 1); }},
    {"parchment", {305, 138}, Parchment},
    {"bubble", {120, 44}, Bubble},
    {"well", kCell,
     [](Canvas& c) {
         Plate(c, 5, Paint{kInk, kPanelPaint.bottom}, kFaintRim);
     }},
    {"pill", {121, 24}, [](Canvas& c) { Pill(c, kInk.WithAlpha(0.9f), kGoldDark); }},
    {"badge", {16, 16}, [](Canvas& c) { Pill(c, Colour::Hex(0xE8321E), kText, 1.2f); }},
    {"card", {90, 116}, [](Canvas& c) { Plate(c, 4, kInk); }},
    {"mark", {19, 19}, [](Canvas& c) { Pill(c, kParchment, kGoldDark); }},
    {"halo", {74, 74}, Halo},
    {"seal", {24, 44}, Seal},
    {"selection", kCell, [](Canvas& c) { Plate(c, 6, kClear, kGoldLight, 2.5f); }},
    {"shade", kCell,
     [](Canvas& c) {
         // Starts from ink with no alpha instead of another clear colour, so that only the opacity
         // changes on the way down and the tint stays the same.
         Plate(c, 0, Paint{kInk.WithAlpha(0), kInk});
     }},

    {"bar-track", {123, 16}, [](Canvas& c) { Pill(c, kInk, kGoldDark); }},
    {"bar-jade", kBar, [](Canvas& c) { Pill(c, Fade(0x4FA488, 0x2A5041)); }},
    {"bar-red", kBar, [](Canvas& c) { Pill(c, Fade(0xDB8375, 0xC8402B)); }},
    {"bar-gold", kBar, [](Canvas& c) { Pill(c, Fade(0xA87C2C, 0x5E461D)); }},
    {"bar-blue", kBar, [](Canvas& c) { Pill(c, Fade(0x6FA3EE, 0x2F62B8)); }},
    {"bar-grey", kBar, [](Canvas& c) { Pill(c, Colour::Hex(0x8A7A66)); }},

    {"tag", {40, 18}, [](Canvas& c) { Plate(c, 3, kWhite); }},
    {"rim", kCell, [](Canvas& c) { Plate(c, 4, kClear, kWhite, 2); }},
    {"reach", kCell, [](Canvas& c) { Plate(c, 5, kWhite.WithAlpha(0.33f), kWhite, 1.5f); }},
    {"disc", kSmall, [](Canvas& c) { c.Oval(c.area).Fill(kWhite); }},
    {"ring", kCell, [](Canvas& c) { c.Oval(c.area.Inset(1.25f, 1.25f)).Stroke(kWhite, 2.5f); }},
    {"glow", kCell, Glow},
    {"jewel", {17, 11}, Jewel},
    {"brackets", kCell, Brackets},
};

}  // namespace

// The rows live as long as the program, so a skin that was found can be kept and must not be
// freed.
const Skin* FindSkin(std::string_view name) { return FindRow(kSkins, &Skin::name, name); }

}  // namespace kw::ui::art
