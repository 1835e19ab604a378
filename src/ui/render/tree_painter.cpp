/*
 * Walks a tree of nodes and turns what they paint into SDL calls, while noting on each node
 * visited which device pixels it covers. DrawNode lets Enter combine the inherited transform, tint
 * and clip with the node's own, paints the node, goes on to its children and then restores the
 * state. Fills, lines, pictures and texts all pass through Covers, which adds to the noted reach
 * and decides whether SDL is called. Measure runs the same walk with drawing switched off, so that
 * its result agrees with a real drawing. A drawing of one area relies on the reaches noted earlier
 * to skip children.
 */
#include "ui/render/tree_painter.h"

#include <numbers>

#include "base/numbers.h"
#include "ui/art/art.h"
#include "ui/hash.h"
#include "ui/text/typesetter.h"

namespace kw::ui {
namespace {

/// How far a child may reach outside its parent and still be drawn when the parent is scrolled out of view.
constexpr float kOverhang = 64;
/// No picture is rasterised larger than this many screen pixels on a side; a larger one is stretched.
constexpr float kLargestPicture = 1600;

Uint8 Byte(float channel) { return static_cast<Uint8>(Colour::Byte(channel)); }

// Rounds the edges rather than the size, so that neighbours sharing an edge neither overlap nor
// leave a gap: a side from 0.4 to 10.6 becomes 0 to 11, and the next one starts at 11.
SDL_Rect Snapped(Rect area) {
    const int left = Truncate(std::round(area.x)), top = Truncate(std::round(area.y));
    return {left, top, Truncate(std::round(area.Right())) - left, Truncate(std::round(area.Bottom())) - top};
}

Rect ToRect(SDL_Rect rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
            static_cast<float>(rect.h)};
}

/// What the rectangle covers once turned clockwise about its centre.
Rect Turned(Rect rect, float degrees) {
    // A 100 by 20 rectangle turned by 90 degrees covers 20 by 100 about the same centre.
    if (degrees == 0) return rect;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::abs(std::cos(radians)), sine = std::abs(std::sin(radians));
    const Extent size{rect.width * cosine + rect.height * sine, rect.width * sine + rect.height * cosine};
    const Point centre = rect.Centre();
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

}  // namespace

TreePainter::TreePainter(SDL_Renderer& target, Atlas& atlas, Art& art, Typesetter& typesetter, Transform view)
    : target_(target),
      atlas_(atlas),
      art_(art),
      typesetter_(typesetter),
      scale_(view.scale.x),
      state_{.transform = view, .clip = view.Apply(kScreen)},
      whole_(ToRect(Snapped(state_.clip))) {
    SDL_RendererInfo info{};
    // If SDL gives no information, the target is treated as not being the software renderer.
    software_ = SDL_GetRendererInfo(&target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

const Node* TreePainter::TopmostOpaque(const Node& node) {
    // Only a page in its own place, unscaled and upright, covers the screen.
    const Transform placed = node.LocalTransform();
    if (!node.IsShown() || node.Opacity() < 1 || node.Frame() != kScreen || node.Offset() != Point{} ||
        placed.scale != Point{1, 1} || placed.degrees != 0) {
        return nullptr;
    }
    // Later children are drawn over earlier ones, so the search starts from the last and takes the
    // first find. The node itself counts only if no child covers the screen.
    for (const auto& child : node.Children() | std::views::reverse) {
        if (const Node* found = TopmostOpaque(*child)) return found;
    }
    return node.GetTraits().opaque ? &node : nullptr;
}

void TreePainter::Draw(const Node& root) { Draw(root, whole_); }

void TreePainter::Draw(const Node& root, Rect area) {
    area_ = area;
    // A drawing of the whole visits children whatever their noted reach, so it needs no earlier
    // drawing and renews the notes.
    skipping_ = area != whole_;
    firstVisible_ = TopmostOpaque(root);
    ApplyClip();
    DrawNode(root);
    // The clip is lifted so that it does not cut what is drawn next, such as the ink under another
    // area.
    SDL_RenderSetClipRect(&target_, nullptr);
}

Rect TreePainter::Measure(const Node& root, const Node& changed) {
    std::vector<const Node*> above;
    for (const Node* node = changed.Parent(); node; node = node->Parent()) above.push_back(node);
    // A node that does not hang below this root is not part of the drawing and covers nothing.
    if (above.empty() ? &changed != &root : above.back() != &root) return {};

    const State start = state_;
    measuring_ = true;
    firstVisible_ = TopmostOpaque(root);
    bool reached = true;
    // The list runs from the parent up to the root, so it is walked backwards to take on each
    // ancestor's state in the order in which a drawing would.
    for (auto node = above.rbegin(); reached && node != above.rend(); ++node) {
        reached = Enter(**node);
        const Node* next = node + 1 == above.rend() ? &changed : *(node + 1);
        for (const auto& child : (*node)->Children()) {
            if (child.get() == next) break;
            // The children before it are drawn first, and the hidden part ends within the one that holds its end.
            if (firstVisible_ && child->Holds(*firstVisible_)) firstVisible_ = nullptr;
        }
    }
    reach_ = {};
    if (reached) DrawNode(changed);
    // DrawNode would have set this; when an ancestor is not drawn, the node covers nothing.
    if (!reached) changed.reach_ = {};
    // The ancestors must reach at least as far as the node does now, or a drawing of that area
    // would skip them and never get to it. Their reach only grows here; a whole drawing sets it
    // afresh.
    for (const Node* node : above) node->reach_ = node->reach_.Union(reach_);
    measuring_ = false;
    state_ = start;
    return reach_;
}

// Changes state_ even when it then returns false, so the caller has to keep the old state and put
// it back.
bool TreePainter::Enter(const Node& node) {
    if (!node.IsShown() || node.Opacity() <= 0 || (firstVisible_ && !node.Holds(*firstVisible_))) return false;
    // From here on nothing is hidden: this node, its children and all that follow are painted.
    if (&node == firstVisible_) firstVisible_ = nullptr;

    const State outer = state_;
    state_.transform = outer.transform.Then(node.LocalTransform());
    const Rect own{0, 0, node.Frame().width, node.Frame().height};
    // Only inside a clipping ancestor is a node dropped for being out of view. One with an empty
    // frame is kept, as its size says nothing about where its children lie.
    if (outer.scrolled && !own.Empty() && !InView(own.Inset(-kOverhang, -kOverhang))) return false;
    state_.tint = outer.tint * node.Tint();
    // A panel ends the parchment inherited from outside, unless it is parchment itself.
    state_.parchment = node.GetTraits().parchment || (outer.parchment && !node.GetTraits().panel);
    if (node.GetTraits().clips) {
        state_.clip = outer.clip.Intersection(state_.transform.Apply(own));
        state_.scrolled = true;
    }
    return !state_.clip.Empty();
}

void TreePainter::DrawNode(const Node& node) {
    const State outer = state_;
    // The outer reach is set aside so that this node gathers its own from nothing; the two are
    // joined at the end.
    const Rect outerReach = std::exchange(reach_, {});
    const bool clips = node.GetTraits().clips;
    if (Enter(node)) {
        if (clips) ApplyClip();
        // While the first visible node is still ahead, its ancestors are entered for their state
        // but not painted.
        if (!firstVisible_) node.Paint(*this);
        for (const auto& child : node.Children()) {
            // A skipped child still adds the reach noted earlier; without it the parent's would
            // shrink and a later drawing could pass over it.
            if (skipping_ && !measuring_ && !child->reach_.Meets(area_)) {
                reach_ = reach_.Union(child->reach_);
            } else {
                DrawNode(*child);
            }
        }
    }
    node.reach_ = reach_;
    reach_ = outerReach.Union(reach_);
    state_ = outer;
    // The clip is set from the restored state, so this has to come after the state is put back.
    if (clips) ApplyClip();
}

void TreePainter::ApplyClip() {
    if (measuring_) return;
    // Outward, as a picture that fills the clip may itself have been rounded outward.
    const SDL_Rect clip = Snapped(state_.clip.Inset(-0.49f, -0.49f).Intersection(area_));
    SDL_RenderSetClipRect(&target_, &clip);
}

bool TreePainter::Covers(Rect device) {
    // A pixel more on each side, for edges that SDL rounds its own way.
    const Rect covered = device.Inset(-1, -1).Intersection(state_.clip.Inset(-1, -1));
    if (covered.Empty()) return false;
    // Noted before the test against the area, so that a partial drawing still records the full
    // reach.
    reach_ = reach_.Union(covered);
    return !measuring_ && covered.Meets(area_);
}

bool TreePainter::InView(Rect area) const {
    Rect device = state_.transform.Apply(area);
    // Each side grows by the length of the other, enough for any angle: 100 by 20 becomes 120 by
    // 120, more than its diagonal of about 102.
    if (state_.transform.degrees != 0) device = device.Inset(-device.height / 2, -device.width / 2);
    return !device.Empty() && !state_.clip.Intersection(device).Empty();
}

void TreePainter::Fill(Rect area, Colour colour) {
    if (!InView(area)) return;
    // FillQuad applies the tint itself, so a turned fill leaves before the colour is tinted here.
    if (state_.transform.degrees != 0) {
        return FillQuad({area.Origin(), {area.Right(), area.y}, {area.Right(), area.Bottom()}, {area.x, area.Bottom()}},
                        colour);
    }
    colour = colour * state_.tint;
    const SDL_Rect device = Snapped(state_.clip.Intersection(state_.transform.Apply(area)));
    if (!Covers(ToRect(device))) return;
    SDL_SetRenderDrawBlendMode(&target_, colour.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&target_, Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a));
    SDL_RenderFillRect(&target_, &device);
}

void TreePainter::Line(Point from, Point to, float width, Colour colour) {
    const Point along = to - from;
    // A line without length has no direction, and its length is a divisor below.
    if (along.Length() == 0) return;
    // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 2 this is (0,
    // 10) * 0.1 = (0, 1).
    const Point side = Point{-along.y, along.x} * (width / 2 / along.Length());
    FillQuad({from + side, to + side, to - side, from - side}, colour);
}

void TreePainter::CopyScaled(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& destination) {
    // SDL's software renderer shifts its samples where a clip cuts a scaled copy, so that a copy drawn in parts would
    // not match one drawn whole: it is scaled whole, unclipped, first.
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> scaled(
        SDL_CreateTexture(&target_, format, SDL_TEXTUREACCESS_TARGET, destination.w, destination.h),
        SDL_DestroyTexture);
    SDL_Texture* const outer = SDL_GetRenderTarget(&target_);
    if (!scaled || SDL_SetRenderTarget(&target_, scaled.get()) != 0) {
        // Without a texture to draw into, the scaled copy goes straight to the target.
        SDL_RenderCopy(&target_, texture, &source, &destination);
        return;
    }
    // Tint and blending are taken off for the first copy and put on the scaled texture instead, so
    // that they act once. They are not put back on the source, as Copy sets them before each use.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 red = 255, green = 255, blue = 255, alpha = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &red, &green, &blue);
    SDL_GetTextureAlphaMod(texture, &alpha);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(&target_, texture, &source, nullptr);
    SDL_SetRenderTarget(&target_, outer);
    // Changing the render target can change the clip, so it is set again before the copy that it
    // must cut.
    ApplyClip();
    SDL_SetTextureBlendMode(scaled.get(), blend);
    SDL_SetTextureColorMod(scaled.get(), red, green, blue);
    SDL_SetTextureAlphaMod(scaled.get(), alpha);
    SDL_RenderCopy(&target_, scaled.get(), nullptr, &destination);
}

void TreePainter::FillQuad(const Point (&corners)[4], Colour colour) {
    colour = colour * state_.tint;
    SDL_Vertex vertices[4];
    constexpr float kFar = std::numeric_limits<float>::infinity();
    Point least{kFar, kFar}, most{-kFar, -kFar};
    for (int i = 0; i < 4; ++i) {
        const Point device = state_.transform.Apply(corners[i]);
        // Written as a negation so that a NaN is refused too. The limit is 1600 * 8 = 12800 pixels
        // from the origin.
        if (!(device.Length() < kLargestPicture * 8)) return;
        vertices[i] = {{device.x, device.y}, {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)}, {}};
        least = {std::min(least.x, device.x), std::min(least.y, device.y)};
        most = {std::max(most.x, device.x), std::max(most.y, device.y)};
    }
    if (!Covers({least.x, least.y, most.x - least.x, most.y - least.y})) return;
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must be given in
    // order around the shape.
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&target_, nullptr, vertices, 4, kTriangles, 6);
}

void TreePainter::Picture(std::string_view name, Rect area, const PictureOptions& options) {
    if (!InView(area) || options.share <= 0) return;
    // A 3200 by 800 picture gets shrink 0.5: it is rasterised as 1600 by 400 and stretched by 2
    // when copied.
    const float shrink = std::min(1.0f, kLargestPicture / std::max(area.width, area.height));
    // Whole device pixels, so that near-equal sizes share one bitmap and edges stay crisp.
    const auto pixels = [&](float side) { return std::max(std::round(side * shrink * scale_), 1.0f); };
    const Extent device{pixels(area.width), pixels(area.height)};
    const Atlas::Entry& entry = atlas_.Get(HashOf(name, device.width, device.height, options.mirrored), [&] {
        // Dividing by the scale and multiplying back can end a hair above a whole number; taking
        // this off beforehand keeps the size from passing it.
        constexpr float kBelowWhole = 0.001f;
        return art_.Draw(name, Extent{device.width - kBelowWhole, device.height - kBelowWhole} * (1 / scale_), scale_,
                         options.mirrored);
    });
    if (shrink == 1) return Copy(entry, area.Origin(), options);

    const Transform outer = state_.transform;
    // The stretch goes into the transform, with the area's corner as origin, so Copy then places
    // the bitmap at zero.
    state_.transform = outer.Then({area.Origin(), {1 / shrink, 1 / shrink}});
    Copy(entry, {}, options);
    state_.transform = outer;
}

void TreePainter::Text(const TextBlock& block, Point topLeft, const TextInk& ink) {
    if (!InView({topLeft.x, topLeft.y, block.size.width, block.size.height})) return;
    const std::size_t key = HashOf(block.key, ink.top.Rgb(), ink.bottom.value_or(ink.top).Rgb(), ink.outlined);
    const Atlas::Entry& entry = atlas_.Get(key, [&] { return typesetter_.Rasterise(block, ink, scale_); });
    // The margin around the text is rounded up to whole device pixels, then turned back into
    // screen pixels: 2.5 device pixels count as 3.
    const float bleed = std::ceil(Typesetter::kBleed * scale_) / scale_;
    Copy(entry, topLeft - Point{bleed, bleed}, {.tint = Colour().WithAlpha(ink.top.a)});
}

void TreePainter::Copy(const Atlas::Entry& entry, Point topLeft, const PictureOptions& options) {
    const Colour tint = options.tint * state_.tint;
    SDL_Rect source = entry.source;
    // The share is taken of the whole bitmap, clear border included. With width 100, inset 10 and
    // share 0.5, 50 - 10 = 40 inked pixels remain; a share that ends within the border leaves
    // none.
    source.w = std::min(source.w, Truncate(std::round(entry.width * options.share)) - entry.inset.x);
    if (!entry.texture || source.w <= 0 || tint.a <= 0) return;

    const auto toScreen = [&](int x, int y) {
        return Point{static_cast<float>(x), static_cast<float>(y)} * (1 / scale_);
    };
    // Placement and turning go by the centre of the whole bitmap, so the inked part is measured
    // from there and trimming does not shift it.
    const Point half = toScreen(entry.width, entry.height) * 0.5f;
    const Transform placed = state_.transform.Then({topLeft + half, {1, 1}, options.degrees});
    const Point corner = toScreen(entry.inset.x, entry.inset.y) - half, size = toScreen(source.w, source.h);
    const Rect device = placed.Apply({corner.x, corner.y, size.x, size.y});
    // Refuses NaN and sizes of 25600 pixels or more before they are converted to integers.
    if (!(std::max(device.width, device.height) < kLargestPicture * 16)) return;

    // Rounding the size apart from the place keeps an unscaled picture pixel for pixel.
    const auto whole = [](float value) { return Truncate(std::floor(value + 0.51f)); };
    // Adding 0.51 sends a half that rounding errors left slightly low upward as well: 2.4999 gives
    // 3.
    const SDL_Rect destination{whole(device.x), whole(device.y), whole(device.width), whole(device.height)};
    if (!Covers(Turned(ToRect(destination), placed.degrees))) return;
    // Blending is needed only if the bitmap or the tint lets something show through.
    SDL_SetTextureBlendMode(entry.texture, entry.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(entry.texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(entry.texture, Byte(tint.a));
    if (placed.degrees == 0 && software_ && (source.w != destination.w || source.h != destination.h)) {
        CopyScaled(entry.texture, source, destination);
    } else if (placed.degrees == 0) {
        SDL_RenderCopy(&target_, entry.texture, &source, &destination);
    } else {
        // The null centre makes SDL turn about the middle of the destination, as Turned does for
        // the reach.
        SDL_RenderCopyEx(&target_, entry.texture, &source, &destination, placed.degrees, nullptr, SDL_FLIP_NONE);
    }
}

}  // namespace kw::ui
