/*
 * Draws the small emblems: items, grades, souls, skills, buffs, effects, professions, terrains and
 * plots. Each function takes a Subject, whose name gives the character, shape or colour and whose
 * hints adjust it. Most fit a fixed design to the canvas first and then paint from back to front.
 * Keyword tables turn names into shape files, and names without a keyword get a general shape.
 */
#include "ui/art/emblems.h"

#include <array>
#include <span>

#include "base/lookup.h"
#include "base/text.h"
#include "ui/art/controls.h"
#include "ui/art/costume.h"
#include "ui/art/pictures.h"

namespace kw::ui::art {
namespace {

// Centred on the origin, so that shapes, glyphs and discs can be placed around {}.
constexpr Rect kTile{-30, -30, 60, 60};
constexpr int kUsualEffectFrames = 12;

struct Motif {
    std::string_view keyword, shape;
};

constexpr Motif kCurrencies[] = {{"金币", "icon/coin"}, {"宝石", "icon/gem"}, {"粮草", "icon/grain"}};

// The first keyword found wins, so the order counts: "玉碎片" is a shard, because that row stands
// before the one for "玉".
constexpr Motif kItemShapes[] = {
    {"碎片", "item/shard"}, {"玉", "item/disc"},   {"璧", "item/disc"}, {"卷", "item/scroll"}, {"图", "item/scroll"},
    {"印", "item/tablet"},  {"符", "item/tablet"}, {"魂", "item/gem"},  {"魄", "item/gem"},    {"石", "item/gem"}};

// Here too the first row wins: "山林" becomes a forest, not a mountain.
constexpr Motif kTerrainShapes[] = {{"林", "terrain/forest"}, {"山", "terrain/mountain"}, {"坡", "terrain/hill"},
                                    {"火", "terrain/fire"},   {"河", "terrain/water"},    {"江", "terrain/water"},
                                    {"滩", "terrain/water"},  {"桥", "terrain/bridge"},   {"墙", "terrain/wall"},
                                    {"栅", "terrain/wall"},   {"营", "terrain/camp"},     {"村", "terrain/camp"},
                                    {"砦", "terrain/camp"},   {"城", "icon/hall"},        {"关", "icon/hall"}};

std::string_view ShapeFor(std::string_view name, std::span<const Motif> motifs, std::string_view otherwise) {
    const auto found = std::ranges::find_if(motifs, [&](const Motif& motif) { return Contains(name, motif.keyword); });
    return found == motifs.end() ? otherwise : found->shape;
}

/// A grade's bright rim and the deeper colour that glows inside it.
struct Lustre {
    std::uint32_t rim, glow;
};
constexpr Lustre kLustres[] = {
    {0x03FF00, 0x03B300}, {0x6699FF, 0x0361FF}, {0xFF66FF, 0xCC00FF}, {0xFFD600, 0xFF8F00}, {0xFF8080, 0xFF0000}};

/// The lustre that the colour is either half of, else the colour alone.
Lustre LustreOf(Colour colour) {
    // Both 0xFFD600 and 0xFF8F00 give the fourth pair; 0x123456 is in none and serves as its own
    // rim and glow.
    const std::uint32_t rgb = colour.Rgb();
    const auto* found = std::ranges::find_if(kLustres, [&](Lustre one) { return IsOneOf(rgb, one.rim, one.glow); });
    return found == std::end(kLustres) ? Lustre{rgb, rgb} : *found;
}

/// The name's cloth, but never the white one, on which a pale character would be lost.
Colour DarkCloth(const Subject& subject) {
    // Tied to the order of kCloths: if the white cloth moves there, this index must follow.
    constexpr Colour kWhiteCloth = kCloths[5];
    return subject.Cloth() == kWhiteCloth ? Colour::Hex(0x8C8778) : subject.Cloth();
}

// Names the path and leaves the painting to the caller. The first corner is straight up, so the
// hexagon stands on a point.
Canvas& Hexagon(Canvas& canvas, float radius) {
    std::vector<Point> corners;
    for (int corner = 0; corner < 6; ++corner) corners.push_back(Around({}, radius, 60.0f * corner));
    return canvas.Polygon(corners);
}

Colour GroundOf(const Subject& subject) {
    // The second hint chooses between two ground tones. White in the first hint counts as no tint;
    // another colour is mixed in at 0.45.
    const Colour ground = Colour::Hex(subject.NumberHint(1, 0) ? 0xCDC794 : 0xD5CD9C), colour = subject.ColourHint(0);
    return colour == kWhite ? ground : ground.Mixed(colour, 0.45f);
}

/// What grows or stands on a terrain, within a cell.
void DrawMotif(Canvas& canvas, std::string_view terrain) {
    const std::string_view shape = ShapeFor(terrain, kTerrainShapes, "terrain/grass");
    // The terrain shapes are placed by the cell's own coordinates, but the hall is an icon and has
    // to be moved and shrunk to stand in the cell.
    shape == "icon/hall" ? canvas.Shape(shape, kWhite, {30, 42}, 0.55f) : canvas.Shape(shape);
}

}  // namespace

void DrawItem(Canvas& canvas, const Subject& subject) {
    canvas.Fit(kTile);
    if (const Motif* currency = FindRow(kCurrencies, &Motif::keyword, subject.name)) {
        // A currency is recognised by its picture alone, so it returns before the character is
        // drawn.
        return canvas.Shape(currency->shape, kWhite, {}, 2.2f);
    }
    canvas.Shape(ShapeFor(subject.name, kItemShapes, "item/bag"), DarkCloth(subject), {}, 0.95f);
    canvas.Glyph(subject.name, {0, 1}, 21.4f, kText, {kInk, 2.5f});
}

void DrawGradeFrame(Canvas& canvas, const Subject& subject) {
    // The name itself is the colour here.
    const Lustre lustre = LustreOf(ReadColour(subject.name));
    // Works on the area without fitting, so the rim stays 1.5 wide at any size; the inset of half
    // that keeps it inside the picture.
    canvas.Box(canvas.area.Inset(0.75f, 0.75f), 5).Fill({kInk, kInk.Mixed(Colour::Hex(lustre.glow), 0.4f)});
    canvas.Stroke(Colour::Hex(lustre.rim), 1.5f);
}

void DrawSoul(Canvas& canvas, const Subject& subject) {
    const Lustre lustre = LustreOf(subject.ColourHint(0));
    const Colour glow = Colour::Hex(lustre.glow);
    canvas.Fit({-27, -27, 54, 54});
    // Without a name there is just the outline of an empty place.
    if (subject.name.empty()) {
        Hexagon(canvas, 26).Stroke(kGoldDark, 1.2f);
        return;
    }
    canvas.Disc({}, 27).Fill(glow.WithAlpha(0.22f));
    // Fill keeps the path, so the rim is stroked along the same hexagon; the next line names a
    // smaller one for the sheen.
    Hexagon(canvas, 26).Fill({kInk.Mixed(glow, 0.25f), kInk.Mixed(glow, 0.7f)}).Stroke(Colour::Hex(lustre.rim), 1.8f);
    Hexagon(canvas, 21).Stroke(kSheen);
    canvas.Glyph(subject.name, {}, 24, kText, {kInk, 3});
}

void DrawSkill(Canvas& canvas, const Subject& subject) {
    const Colour cloth = DarkCloth(subject);
    // Must come before Fit: DrawRound measures the area in the canvas's first coordinates, while
    // the character is placed in tile units.
    DrawRound(canvas, {cloth.Mixed(kGoldLight, 0.12f), cloth.Mixed(kInk, 0.55f)});
    canvas.Fit(kTile);
    canvas.Glyph(subject.name, {0, -1}, 29, kGoldLight, {kInk, 2});
}

void DrawBuff(Canvas& canvas, const Subject& subject) {
    const std::array byInfluence{DarkCloth(subject), kJade, kPurple};
    canvas.Fit({-9, -9, 18, 18});
    // The second hint picks from the list: 1 gives jade and 2 purple, with the cloth as the
    // fallback.
    canvas.Box({-8.6f, -8.6f, 17.2f, 17.2f}, 3).Fill(ElementOr(byInfluence, subject.NumberHint(1, 0), byInfluence[0]));
    canvas.Stroke(kGoldLight, 0.8f);
    // The third hint can supply a character to show in place of the name's.
    const std::string_view character = subject.Hint(2);
    canvas.Glyph(character.empty() ? subject.name : character, {}, 13, kWhite);
}

void DrawEffect(Canvas& canvas, const Subject& subject) {
    constexpr int kSparks = 8;
    // At least 1, because the next line divides by it.
    const float frames = std::max(1, subject.NumberHint(0, kUsualEffectFrames));
    // A subject without a frame has a negative number, which the clamp turns into age 0.
    const float age = std::clamp(subject.frame / frames, 0.0f, 1.0f);
    // The root makes the ring spread fast and then slow down. Frame 3 of 12 has age 0.25, so the
    // radius is already halfway at 16, with opacity 0.7875.
    const float radius = std::lerp(7.0f, 25.0f, std::sqrt(age)), opacity = 1 - 0.85f * age;
    const Colour cloth = subject.Cloth().WithAlpha(opacity), light = kGoldLight.WithAlpha(opacity);
    canvas.Fit(kTile);
    canvas.Disc({}, radius).Glow(light).Stroke(cloth, std::lerp(6.0f, 2.0f, age)).Stroke(light, 0.8f);
    for (int spark = 0; spark < kSparks; ++spark) {
        // The sparks stand 45° apart, 3.5 outside the ring, and turn by 30° over the effect's
        // life.
        canvas.Disc(Around({}, radius + 3.5f, 360.0f * spark / kSparks + 30 * age), 1.2f).Fill(light);
    }
}

void DrawProfession(Canvas& canvas, const Subject& subject) {
    const Calling* calling = FindCalling(subject.name);
    canvas.Fit({-10.5f, -10.5f, 21, 21});
    // A name that is no calling still gets a disc, in its cloth colour.
    canvas.Disc({}, 10).Fill(calling ? calling->badge : DarkCloth(subject)).Stroke(kGoldLight);
    // The catalogue's aliases for the round buttons use "bare" to get the coloured disc without a
    // character.
    if (subject.Hint(0) != "bare") canvas.Glyph(subject.name, {}, 13, kWhite);
}

void DrawTerrain(Canvas& canvas, const Subject& subject) {
    // Painted before Fit so that the ground covers the whole area even when it is not square; the
    // motif then keeps its proportions.
    canvas.Box(canvas.area).Fill(GroundOf(subject)).Stroke(kParchmentText.WithAlpha(0.3f));
    canvas.Fit({0, 0, kCellSize, kCellSize});
    DrawMotif(canvas, subject.name);
}

void DrawPlot(Canvas& canvas, const Subject& subject) {
    const auto [width, height] = picture::kPlotSize;
    // x and y are half the diamond's sides, and depth is what remains below it. A picture 100 high
    // with a top 60 high has y = 30 and depth = 20, and the same 20 stays free above for whatever
    // stands there.
    const float x = picture::kPlotTop.width / 2, y = picture::kPlotTop.height / 2, depth = height / 2 - y;
    const bool fog = subject.name == "雾";
    // Fog takes its hinted colour as it is, without the mix of ground tones.
    const Colour ground = fog ? subject.ColourHint(0) : GroundOf(subject);
    canvas.Fit({-width / 2, -height / 2, width, height});
    // The two side faces come first, so that the top's outline is drawn over their upper edges;
    // different mixes tell left from right.
    canvas.Polygon({{-x, 0}, {0, y}, {0, y + depth}, {-x, depth}}).Fill(ground.Mixed(kParchmentText, 0.55f));
    canvas.Polygon({{x, 0}, {0, y}, {0, y + depth}, {x, depth}}).Fill(ground.Mixed(kParchmentText, 0.75f));
    canvas.Polygon({{-x, 0}, {0, -y}, {x, 0}, {0, y}}).Fill(ground).Stroke(kParchmentText.WithAlpha(0.35f));
    if (fog) return canvas.Shape("icon/cloud", kWhite, {-3, 0}, 0.6f);
    // Returns before DrawMotif, so on a plot a village is a house, while DrawTerrain shows the
    // camp from the table.
    if (Contains(subject.name, "村")) return canvas.Shape("icon/house", kWhite, {0, 6}, 0.9f);
    // Puts the cell's point at half its width and 0.65 of its height on the centre of the diamond,
    // so that most of the motif rises above it. The move is in motif units because it follows the
    // scale.
    canvas.Scale(Contains(subject.name, "桥") ? 0.65f : 0.95f).Move({-kCellSize / 2, -0.65f * kCellSize});
    DrawMotif(canvas, subject.name);
}

}  // namespace kw::ui::art
