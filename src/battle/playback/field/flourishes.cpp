/*
 * Paints the short effects around a figure from lines, discs and filled bars. Spray, Ascend, Beam
 * and Dust each add a Flourish to the body; it repaints itself as its progress runs, fades and
 * then destroys itself, so the caller has nothing to keep. Particles have no stored state: each
 * frame works out their places from their index and the progress. A Missile, by contrast, stays
 * and is moved from outside through Fly.
 */
#include "battle/playback/field/flourishes.h"

#include <numbers>

#include "ui/painter.h"
#include "ui/theme.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr float kPi = std::numbers::pi_v<float>;
// Spread divides by one less than this, so it must be at least 2.
constexpr int kParticles = 9;
constexpr ui::Extent kMissileSize{64, 28};
constexpr Colour kDust{0.9f, 0.82f, 0.66f}, kFlame{1, 0.55f, 0.2f};

/// A square that is painted anew for each step of its short life.
class Flourish : public ui::Widget<Flourish> {
public:
    using Drawing = std::function<void(ui::Painter&, ui::Point centre, float progress)>;

    Flourish(ui::Point centre, float radius, float seconds, Drawing drawing)
        : Widget("flourish"), drawing_(std::move(drawing)) {
        Size(2 * radius).PlaceAt(centre);
        const auto step = [this](float progress) {
            progress_ = progress;
            // Fades slowly at first: halfway through, the opacity is still 0.75.
            SetOpacity(1 - progress * progress);
            Redraw();
        };
        Animate(seconds, step, [this] { Destroy(); });
    }

private:
    void PaintContent(ui::Painter& painter) const override { drawing_(painter, LocalRect().Centre(), progress_); }

    Drawing drawing_;
    float progress_ = 0;
};

/// A number from 0 to 1 that looks random, and is the same in every frame.
float Scatter(int particle) { return std::fmod(static_cast<float>(particle) * std::numbers::phi_v<float>, 1.0f); }

/// Spreads the particles evenly from -1 to 1.
float Spread(int particle) { return 2 * static_cast<float>(particle) / (kParticles - 1) - 1; }

void Dot(ui::Painter& painter, std::string_view picture, ui::Point centre, float side, Colour colour) {
    painter.Picture(picture, {centre.x - side / 2, centre.y - side / 2, side, side}, {.tint = colour});
}

}  // namespace

void Spray(ui::Node& body, ui::Point from, Colour colour, float reach) {
    // The drawing is called long after Spray has returned, so it captures by value.
    body.Add<Flourish>(from, reach, 0.35f, [=](ui::Painter& painter, ui::Point centre, float progress) {
        for (int spark = 0; spark < kParticles; ++spark) {
            // Nine sparks stand 40 degrees apart, each turned by up to half a radian more so that
            // the ring looks uneven.
            const float angle = 2 * kPi * static_cast<float>(spark) / kParticles + Scatter(spark) / 2;
            const ui::Point way = ui::Point{std::cos(angle), std::sin(angle)} * (reach * (1 - Scatter(spark) / 2));
            // The root runs ahead of the progress, which makes a streak: at 0.25 it reaches from a
            // quarter to half of the way. At 0 and 1 its ends meet.
            painter.Line(centre + way * progress, centre + way * std::sqrt(progress), 2.5f, colour);
        }
    });
}

void Ascend(ui::Node& body, Colour colour, float height) {
    // Centred on the feet with the height as radius, so the upper half of the square is the room
    // to rise in.
    body.Add<Flourish>(ui::Point{}, height, 0.8f, [=](ui::Painter& painter, ui::Point feet, float progress) {
        for (int mote = 0; mote < kParticles; ++mote) {
            // Scatter stays below 1, so the sum stays below the full height: a mote with 0.5
            // climbs from a sixth of it to two thirds.
            const float risen = height * (Scatter(mote) / 3 + progress * (1 + Scatter(mote)) / 3);
            Dot(painter, "skin/disc", feet + ui::Point{34 * Spread(mote), -risen}, mote % 2 == 0 ? 7 : 4, colour);
        }
    });
}

void Beam(ui::Node& body, Colour colour, float height) {
    body.Add<Flourish>(ui::Point{}, height, 0.8f, [=](ui::Painter& painter, ui::Point feet, float progress) {
        // Layers that grow narrower and taller add up to a bright core with soft edges.
        constexpr int kLayers = 8;
        for (int layer = 1; layer <= kLayers; ++layer) {
            const float share = static_cast<float>(layer) / kLayers;
            // The first of the eight layers is about 35 to each side and 0.56 of the height, the
            // last 3.6 and the full height. Starting from 1.1 instead of 1 keeps the last from
            // having no width.
            const float half = 36 * (1.1f - share) * (1 - progress / 2), tall = height * (1 + share) / 2;
            painter.Fill({feet.x - half, feet.y - tall, 2 * half, tall}, colour.WithAlpha(0.13f));
        }
    });
}

void Dust(ui::Node& body, ui::Point around) {
    constexpr float kReach = 50;
    body.Add<Flourish>(around, kReach, 0.6f, [](ui::Painter& painter, ui::Point centre, float progress) {
        for (int puff = 0; puff < kParticles; ++puff) {
            // The outermost puffs drift from 25 to 50 away, while each rises by up to 30. Negative
            // y is up.
            const ui::Point way{kReach * Spread(puff) * (1 + progress) / 2, -30 * Scatter(puff) * progress};
            // Three faint discs on one centre add up to a puff that is denser in the middle.
            for (const float side : {10.0f, 18.0f, 26.0f}) {
                Dot(painter, "skin/disc", centre + way, puff % 2 == 0 ? side : side * 0.7f, kDust.WithAlpha(0.16f));
            }
        }
    });
}

Missile::Missile(bool arrow) : Widget("missile"), arrow_(arrow) {
    Size(kMissileSize.width, kMissileSize.height).PlaceAt({}).Hidden();
}

void Missile::Fly(ui::Point from, ui::Point to, float share) {
    // Hidden at both ends of the way, so a share of 1 or more makes it vanish on arrival.
    SetShown(share > 0 && share < 1);
    SetOffset(ui::Lerp(from, to, share));
    // The missile is painted pointing right, which is angle 0; a flight straight to the left gives
    // 180 degrees.
    SetRotation(std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi);
}

void Missile::PaintContent(ui::Painter& painter) const {
    // The head stops 12 short of the edge, which is the radius of the largest flame disc, so that
    // disc just fits.
    const ui::Point tail{0, kMissileSize.height / 2}, head{kMissileSize.width - 12, tail.y};
    if (arrow_) {
        painter.Line(tail, head, 4, kWhite.WithAlpha(0.35f));
        painter.Line(ui::Lerp(tail, head, 0.3f), head, 2, kInk);
        return Dot(painter, "icon/right", head, 14, kWhite);
    }
    // Discs of 6, 12, 18 and 24 grow denser towards the head and form the tail of the flame.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
        Dot(painter, "skin/disc", ui::Lerp(tail, head, share), 24 * share, kFlame.WithAlpha(0.8f * share));
    }
    Dot(painter, "skin/disc", head, 12, kGoldLight);
}

}  // namespace kw::battle
