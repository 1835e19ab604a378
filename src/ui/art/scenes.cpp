/*
 * Composes the start screen and the city from a backdrop with props, lettering and flags placed by
 * hand. Each scene first calls Cover with its own size, so the positions here are in scene units
 * and not in those of the canvas. From then on the order of calls is the stacking order.
 */
#include "ui/art/scenes.h"

#include "base/text.h"
#include "ui/art/pictures.h"

namespace kw::ui::art {
namespace {

struct Prop {
    std::string_view shape;
    Point at;
    float scale;
};

constexpr Prop kClouds[] = {{"icon/cloud", {58, 422}, 1.35f}, {"icon/cloud", {328, 411}, 1.4f}};

// Drawn in this order: the small hall at y 156 must come before the large one at y 231, which
// stands in front of it.
constexpr Prop kCityProps[] = {
    {"scene/far-pine", {79, 230}, 1.15f},  {"scene/far-pine", {100, 233}, 0.9f}, {"scene/far-pine", {310, 231}, 1.1f},
    {"scene/far-pine", {290, 233}, 0.85f}, {"icon/hall", {202.5f, 156}, 1.05f},  {"icon/hall", {202.5f, 231}, 1.65f},
    {"icon/pine", {19, 329}, 1.05f},       {"icon/pine", {388, 332}, 1.1f},      {"icon/pine", {160, 336}, 0.8f},
    {"icon/pine", {246, 334}, 0.8f},       {"icon/pine", {10, 488}, 1.15f},      {"icon/pine", {396, 490}, 1.15f}};

void DrawTitle(Canvas& canvas) {
    constexpr float kSize = 108;
    constexpr Rect kSeal{57, 196, 26, 88};
    for (float y = 118; const std::string_view character : Characters("三国")) {
        canvas.Glyph(character, {151, y}, kSize, kInk, {kText, 4});
        y += kSize;
    }
    canvas.Box(kSeal, 3).Fill(kVermilion);
    canvas.Box(kSeal.Inset(2, 2), 2).Stroke(kText.WithAlpha(0.7f), 0.8f);
    // Four characters at 210, 230, 250 and 270 are centred on 240, the middle of the seal, which
    // reaches from 196 to 284.
    for (float y = 210; const std::string_view character : Characters("群雄并起")) {
        canvas.Glyph(character, {kSeal.Centre().x, y}, 18, kText);
        y += 20;
    }
}

/// A flag on the wall, flying away from the tower: `side` is -1 on the left and 1 on the right.
void DrawWallFlag(Canvas& canvas, float side) {
    const Canvas::Scope scope(canvas);
    // The poles stand at x 124.5 and 280.5. A scale of -1 mirrors the cloth, which is drawn
    // towards positive x, so that the left flag flies outwards too.
    canvas.Move({kCitySize.width / 2 + side * 78, 184}).Scale(side, 1);
    canvas.Line({{0, -2}, {0, 50}}).Stroke(kParchmentText, 2);
    canvas.Polygon({{0, 0}, {25, 2}, {22, 12}, {25, 24}, {0, 23}}).Fill(kVermilion).Stroke(kGold, 0.6f);
    canvas.Glyph("汉", {12, 12}, 15, kText);
}

}  // namespace

void DrawStartScene(Canvas& canvas, const Subject&) {
    canvas.Cover(kScreen);
    canvas.Shape("scene/start");
    for (const Prop& cloud : kClouds) canvas.Shape(cloud.shape, kWhite, cloud.at, cloud.scale);
    DrawTitle(canvas);
}

void DrawCityScene(Canvas& canvas, const Subject&) {
    canvas.Cover({0, 0, kCitySize.width, kCitySize.height});
    canvas.Shape("scene/city");
    for (const Prop& prop : kCityProps) canvas.Shape(prop.shape, kWhite, prop.at, prop.scale);
    DrawWallFlag(canvas, -1);
    DrawWallFlag(canvas, 1);
    // The halls stand on the points that pictures.h publishes, so whatever is laid out by those
    // points stays aligned with them. The shadow goes first, to lie under its hall.
    for (const Point hall : picture::kCityHalls) {
        canvas.Oval({hall.x - 52, hall.y - 1, 104, 13}).Fill(kInk.WithAlpha(0.16f));
        canvas.Shape("icon/hall", kWhite, hall);
    }
}

}  // namespace kw::ui::art
