/*
 * Draws a scene to an SDL renderer, either one passed in or one of its own in memory, and reads
 * the result back as a bitmap or PNG. Draw paints everything and remembers the scene, cover and
 * view that it showed. DrawChanges compares these with the present ones and falls back to Draw
 * when they differ; otherwise it gathers the old and new places of changed nodes in a Damage and
 * repaints only those. Both end in Finish, which trims the atlas and clears the scene's list of
 * changes.
 */
#include "ui/renderer.h"

#include <cairo.h>

#include <cstring>

#include "base/numbers.h"
#include "ui/render/damage.h"
#include "ui/render/tree_painter.h"
#include "ui/scene.h"
#include "ui/theme.h"

namespace kw::ui {
namespace {

/// The cache may hold as many pixels as this many screens.
constexpr float kCachedScreens = 20;

/// A surface in memory with SDL's software renderer on it.
struct Offscreen {
    explicit Offscreen(float scale)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::round(kScreen.width * scale)),
                                                 static_cast<int>(std::round(kScreen.height * scale)), 32,
                                                 SDL_PIXELFORMAT_RGB888),
                  SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer) {
        if (!renderer) throw std::runtime_error(SDL_GetError());
    }

    // Declared before the renderer, so that it is made first and freed last: the renderer draws
    // into it.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
};

SDL_Point OutputSize(SDL_Renderer& target) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&target, &size.x, &size.y);
    return size;
}

Transform ViewOf(SDL_Renderer& target) {
    const SDL_Point pixels = OutputSize(target);
    // A side of zero counts as one pixel, which keeps the scale above zero.
    const Extent size{static_cast<float>(std::max(pixels.x, 1)), static_cast<float>(std::max(pixels.y, 1))};
    // The smaller ratio lets the whole screen fit, centred. A target 2 screens wide and 1.5 high
    // gives scale 1.5 and leaves half a screen of width, a quarter on each side.
    const float scale = std::min(size.width / kScreen.width, size.height / kScreen.height);
    const Extent spare{size.width - kScreen.width * scale, size.height - kScreen.height * scale};
    return {{std::round(spare.width / 2), std::round(spare.height / 2)}, {scale, scale}};
}

}  // namespace

// The order of the members matters: the atlas comes after the offscreen renderer, so its textures
// are destroyed while that renderer still exists.
struct Renderer::Parts {
    Art& art;
    std::unique_ptr<Offscreen> offscreen;
    SDL_Renderer& target;
    Atlas atlas{target};
    float scale = 0;
    /// What the last drawing showed: the scene, and the node that hid all before it.
    const Scene* scene = nullptr;
    const Node* cover = nullptr;
    Transform view;

    TreePainter Painter(Scene& scene, const Transform& view) {
        return TreePainter(target, atlas, art, scene.GetTypesetter(), view);
    }
    void FillInk(const SDL_Rect* area) {
        const std::uint32_t ink = theme::kInk.Rgb();
        SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&target, ink >> 16, ink >> 8 & 255, ink & 255, 255);
        area ? SDL_RenderFillRect(&target, area) : SDL_RenderClear(&target);
    }
    void Finish(Scene& drawn, float drawnScale) {
        // Queued drawing may still use textures that Trim is about to destroy, so it goes out
        // first.
        SDL_RenderFlush(&target);
        // Below scale 1 the budget stops shrinking: scale 2 allows four times the pixels of scale
        // 1, scale 0.5 as many as scale 1.
        const float screenPixels = kScreen.width * kScreen.height * std::max(drawnScale * drawnScale, 1.0f);
        atlas.Trim(static_cast<std::size_t>(kCachedScreens * screenPixels));
        drawn.needsDraw_ = false;
        drawn.ForgetChanges();
    }
};

// The target stays the caller's and must outlive this renderer, whose textures belong to it.
Renderer::Renderer(Art& art, SDL_Renderer& target) : parts_(new Parts{art, nullptr, target}) {}

Renderer::Renderer(Art& art, float scale) {
    auto offscreen = std::make_unique<Offscreen>(scale);
    // The reference is taken before the owner is moved; it stays valid, as the SDL renderer itself
    // does not move.
    SDL_Renderer& target = *offscreen->renderer;
    parts_.reset(new Parts{art, std::move(offscreen), target});
}

Renderer::~Renderer() = default;

void Renderer::Draw(Scene& scene) {
    SDL_Renderer& target = parts_->target;
    const Transform view = ViewOf(target);
    const float scale = view.scale.x;
    // Cached bitmaps are rasterised for one scale, and the key that the painter makes for a text
    // adds no scale to it, so a new scale empties the atlas.
    if (std::exchange(parts_->scale, scale) != scale) ForgetTextures();
    scene.UpdateLayout();

    // Ink under everything, in memory as in a window: where a page that claims to cover the screen leaves a gap, a
    // whole drawing shows the ink and a drawing by changes what was there before, and the two can be told apart.
    const Node* cover = TreePainter::Cover(scene.Root());
    parts_->FillInk(nullptr);
    parts_->Painter(scene, view).Draw(scene.Root());
    parts_->Finish(scene, scale);
    parts_->scene = &scene;
    parts_->cover = cover;
    parts_->view = view;
    // A drawing by another renderer clears the scene's changes, which this one would then miss;
    // DrawChanges checks this mark to notice that.
    scene.drawnBy_ = this;
}

// Gives the device rectangles that were drawn again, or the whole output if everything was.
std::vector<Rect> Renderer::DrawChanges(Scene& scene) {
    const Transform view = ViewOf(parts_->target);
    scene.UpdateLayout();
    const Node* cover = TreePainter::Cover(scene.Root());
    const Transform& last = parts_->view;
    const bool kept = parts_->scene == &scene && scene.drawnBy_ == this && !scene.changedEverything_ &&
                      last.origin == view.origin && last.scale == view.scale;
    // Another cover means that other nodes are hidden, which the list of changed nodes need not
    // tell.
    if (!kept || cover != parts_->cover) {
        Draw(scene);
        const SDL_Point size = OutputSize(parts_->target);
        return {{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}};
    }

    // What changed covered its old place and covers its new one; children go with their changed ancestor.
    TreePainter painter = parts_->Painter(scene, view);
    // Only within what a whole drawing draws: a column that the screen covers in part stays as that drawing left it.
    Damage damage(painter.Whole());
    for (const Rect& area : scene.vacated_) damage.Add(area);
    for (const Ref<>& ref : scene.changed_) {
        const Node* node = ref.Get();
        if (!node || !node->IsShown()) continue;
        bool moved = false;
        // Measuring a changed ancestor takes in this node too, so a changed panel with ten changed
        // labels is measured once.
        for (const Node* above = node->Parent(); above && !moved; above = above->Parent()) moved = above->changed_;
        if (moved) continue;
        // The old place has to be added first, as Measure overwrites reach_ with the new one.
        damage.Add(node->reach_);
        damage.Add(painter.Measure(scene.Root(), *node));
    }
    for (const Rect& area : damage.Areas()) {
        // Without a cover nothing is sure to paint over the old pixels, so they are wiped with
        // ink. Damage keeps its rectangles on whole pixels, so truncating loses nothing.
        if (!cover) {
            const SDL_Rect pixels{Truncate(area.x), Truncate(area.y), Truncate(area.width), Truncate(area.height)};
            parts_->FillInk(&pixels);
        }
        painter.Draw(scene.Root(), area);
    }
    parts_->Finish(scene, view.scale.x);
    return damage.Areas();
}

Bitmap Renderer::Picture() const {
    const SDL_Point size = OutputSize(parts_->target);
    Bitmap picture{size.x, size.y, std::vector<std::uint32_t>(static_cast<std::size_t>(size.x) * size.y)};
    SDL_RenderReadPixels(&parts_->target, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), size.x * 4);
    // Sets every alpha to 255, so that the picture counts as opaque whatever the target keeps in
    // that byte.
    for (std::uint32_t& pixel : picture.pixels) pixel |= 0xFF000000;
    return picture;
}

void Renderer::SavePng(const std::filesystem::path& file) {
    const Bitmap picture = Picture();
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height), cairo_surface_destroy);
    // Cairo chooses the length of its rows, which may exceed width * 4, so the pixels are copied
    // row by row.
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int row = 0; row < picture.height; ++row) {
        std::memcpy(cairo_image_surface_get_data(image.get()) + static_cast<std::ptrdiff_t>(row) * stride,
                    picture.pixels.data() + static_cast<std::ptrdiff_t>(row) * picture.width,
                    static_cast<std::size_t>(picture.width) * 4);
    }
    // Cairo has to be told that its pixels were written directly.
    cairo_surface_mark_dirty(image.get());
    if (cairo_surface_write_to_png(image.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Renderer::ForgetTextures() { parts_->atlas.Clear(); }

// The view is worked out anew from the present output size, so both conversions follow a resized
// window even before the next drawing.
Point Renderer::ToScreen(Point device) const { return ViewOf(parts_->target).ToLocal(device); }
Rect Renderer::ToDevice(Rect screen) const { return ViewOf(parts_->target).Apply(screen); }

}  // namespace kw::ui
