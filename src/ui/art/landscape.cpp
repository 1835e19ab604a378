/*
 * Paints skies, suns and layered ridges whose shapes come from the hash of the picture's name, so
 * a name repeats its landscape at the same size. DrawBackground, DrawBattlefield and DrawStage
 * each work out a View for DrawRange, and the last two then paint their own foreground over it.
 * DrawLacquerPage uses ridges alone, from a fixed seed. A Dice is one running sequence: adding,
 * dropping or reordering a throw changes all that follow it.
 */
#include "ui/art/landscape.h"

#include <array>
#include <random>

#include "base/lookup.h"

namespace kw::ui::art {
namespace {

struct Sky {
    std::string_view name;
    Paint air;
    Colour ridge, sun;
    Paint ground;
};
constexpr std::array kSkies{
    Sky{"dawn", Fade(0xE9D3A2, 0xF5EBD0), Colour::Hex(0x31484C), kVermilion, Fade(0xC9B78A, 0x4E4632)},
    Sky{"day", Fade(0x8FB5B4, 0xF1E6C6), Colour::Hex(0x2F5A55), Colour::Hex(0xFFF6DA), Fade(0xBDBB88, 0x46502F)},
    Sky{"dusk", Fade(0x4A2530, 0xE5A264), Colour::Hex(0x2B1C26), Colour::Hex(0xF8DC9A), Fade(0xC9905C, 0x4B3528)},
    Sky{"night", Fade(0x111A28, 0x46596A), Colour::Hex(0x0E141C), Colour::Hex(0xEFE6C8), Fade(0x45535C, 0x1A1E22)},
};

// A name that is not in the table still gets a fixed sky, by its hash modulo the number of rows.
const Sky& SkyOf(const Subject& subject) {
    const Sky* named = FindRow(kSkies, &Sky::name, subject.name);
    return named ? *named : kSkies[subject.Hash() % kSkies.size()];
}

/// Numbers that depend on the seed alone, whatever the standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    // Reaches `low` but stays just below `high`, in steps of a thousandth. Between(4, 7) cut to a
    // whole number is therefore 4, 5 or 6.
    float Between(float low, float high) { return std::lerp(low, high, engine_() % 1000 / 1000.0f); }

private:
    std::minstd_rand engine_;
};

/// The path of a ridge whose peaks rise up to `height` above `base`, closed along `foot`.
Canvas& Ridge(Canvas& canvas, Dice& dice, float base, float height, float foot) {
    constexpr float kStep = 9, kSharpness = 1.7f;
    struct Peak {
        float x, height, width;
    };
    const float width = canvas.area.width;
    std::vector<Peak> peaks(static_cast<std::size_t>(dice.Between(4, 7)));
    for (float slot = 0; Peak & peak : peaks) {
        // Each peak falls somewhere within its own equal slot, so peaks cannot all crowd to one
        // side.
        peak.x = (slot++ + dice.Between(0, 1)) * width / peaks.size();
        peak.height = height * dice.Between(0.45f, 1);
        peak.width = dice.Between(40, 85) * std::clamp(width / kScreen.width, 0.5f, 4.0f);
    }

    // The two corners of the foot come first, right then left, so that the outline runs on from
    // the left edge without crossing itself.
    std::vector<Point> outline{{width + kStep, foot}, {0, foot}};
    // Runs until a point lies on or past the right edge, so no gap is left there.
    for (float x = 0; x < width + kStep; x += kStep) {
        float rise = 0;
        for (const Peak& peak : peaks) {
            // The highest peak wins instead of the sum, so overlapping peaks do not exceed
            // `height`. A peak falls to 37% of its height at one `width` from its middle.
            rise = std::max(rise, peak.height * std::exp(-std::pow(std::abs(x - peak.x) / peak.width, kSharpness)));
        }
        outline.push_back({x, base - rise + dice.Between(-1.5f, 1.5f)});
    }
    return canvas.Polygon(outline);
}

/// Where the sky's parts stand in one picture.
struct View {
    float horizon;
    float relief;  ///< 1 gives the farthest peaks their full 170
    Point sun;
    float sunRadius;
};

void DrawRange(Canvas& canvas, const Subject& subject, const View& view) {
    struct Layer {
        float height, ink, base, foot;
    };
    constexpr Layer kFarToNear[] = {{170, 0.3f, 150, 40}, {120, 0.58f, 95, 15}, {75, 0.9f, 45, -10}};

    const Sky& sky = SkyOf(subject);
    const Colour haze = sky.air.bottom;
    // Haze shows wherever the sky's box ends above the ridges' feet. The ridges fade into the same
    // colour, which hides their lower edges.
    canvas.Box(canvas.area).Fill(haze);
    canvas.Box({0, 0, canvas.area.width, view.horizon - 60 * view.relief}).Fill(sky.air);
    canvas.Disc(view.sun, view.sunRadius * 1.3f).Fill(sky.sun.WithAlpha(0.12f));
    canvas.Disc(view.sun, view.sunRadius).Fill(sky.sun.WithAlpha(0.92f));

    // The layers share one Dice, so each gets a different outline.
    Dice dice(subject.Hash());
    for (const Layer& layer : kFarToNear) {
        // Bases and feet are measured upwards from the horizon; the nearest layer's foot of -10
        // lies below it.
        const float base = view.horizon - layer.base * view.relief, foot = view.horizon - layer.foot * view.relief;
        Ridge(canvas, dice, base, layer.height * view.relief, foot).Fill({haze.Mixed(sky.ridge, layer.ink), haze});
    }
}

void DrawPennants(Canvas& canvas, float horizon, Colour colour) {
    for (const float fromEdge : {14.0f, 36.0f, 58.0f}) {
        for (const float x : {fromEdge, canvas.area.width - fromEdge}) {
            const float top = horizon - 29;
            canvas.Line({{x, horizon + 2}, {x, top}}).Stroke(colour, 1.5f);
            canvas.Polygon({{x, top}, {x + 14, top + 5}, {x, top + 10}}).Fill(colour);
        }
    }
}

/// Ruts, which grow longer towards the viewer.
void DrawRuts(Canvas& canvas, Rect ground, Dice dice) {
    constexpr int kRuts = 26;
    for (int rut = 0; rut < kRuts; ++rut) {
        // A nearness of 0 is the far edge of the ground and 1 the near edge; it sets both the
        // rut's height in the picture and its length.
        const float nearness = dice.Between(0.03f, 1), x = dice.Between(0, ground.width);
        const float length = dice.Between(14, 34) * (1 + nearness);
        canvas.Oval({x - length / 2, ground.y + ground.height * nearness, length, 2.5f}).Fill(kInk.WithAlpha(0.09f));
    }
}

}  // namespace

void DrawBackground(Canvas& canvas, const Subject& subject) {
    const auto [width, height] = canvas.area.Size();
    // The smaller ratio keeps the mountains in proportion. At 405 × 876 the width decides: relief
    // is 1.23, the horizon is at about 720 and the sun at about 346.
    const float relief = std::min(height / 420, width / 330), horizon = std::min(height, height * 0.5f + 230 * relief);
    const Point sun{width * 0.7f, horizon - 305 * relief};
    DrawRange(canvas, subject, {horizon, relief, sun, std::min(width, height) * 0.125f});
}

void DrawBattlefield(Canvas& canvas, const Subject& subject) {
    const auto [width, height] = canvas.area.Size();
    // The cap of 40% leaves room for the ground in wide, low pictures.
    const float horizon = std::min(width * 250 / kScreen.width, height * 0.4f);
    const Rect ground{0, horizon, width, height - horizon};
    const Sky& sky = SkyOf(subject);
    // The range's horizon is 5% lower than the ground's edge, so the ground painted afterwards
    // covers the foot of the nearest ridge.
    DrawRange(canvas, subject, {horizon * 1.05f, horizon / 560, {width / 2, horizon * 0.5f}, horizon * 0.12f});
    canvas.Box({0, 0, width, horizon * 0.5f}).Fill({kInk.WithAlpha(0.6f), kInk.WithAlpha(0)});
    canvas.Box(ground).Fill(sky.ground);
    DrawRuts(canvas, ground, Dice(subject.Hash()));
    DrawPennants(canvas, horizon, sky.ridge);
}

void DrawStage(Canvas& canvas, const Subject& subject) {
    const auto [width, height] = canvas.area.Size();
    const float floor = height * 0.9f;
    DrawRange(canvas, subject, {height, height / 480, {width * 0.247f, height * 0.34f}, height * 0.21f});
    Dice dice(subject.Hash());
    // A new Dice from the same seed repeats the throws of the farthest range, so this low rise has
    // its peaks at the same places.
    Ridge(canvas, dice, floor, height * 0.04f, height).Fill({SkyOf(subject).ridge.Mixed(kInk, 0.4f), kInk});
}

void DrawLacquerPage(Canvas& canvas) {
    const float height = canvas.area.height;
    // The fixed seed gives every page of one size the same ridges.
    Dice dice(3);
    canvas.Box(canvas.area).Fill(Fade(0x2B1D19, 0x15100E));
    Ridge(canvas, dice, height * 0.84f, height * 0.19f, height).Fill({kGold.WithAlpha(0.05f), kGold.WithAlpha(0)});
    Ridge(canvas, dice, height * 0.95f, height * 0.14f, height).Fill({kGold.WithAlpha(0.06f), kGold.WithAlpha(0.01f)});
}

}  // namespace kw::ui::art
