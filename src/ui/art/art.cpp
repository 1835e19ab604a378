/*
 * Turns a picture's name into pixels with cairo. Both sizing and drawing look for a replacement
 * PNG first and otherwise go by what ChooseDrawing returns. The studio keeps the assets, shapes
 * and glyphs that one Art shares between its calls. Draw sizes the bitmap, maps picture units onto
 * it, paints, and lets go of cairo before it returns.
 */
#include "ui/art/art.h"

#include <fmt/format.h>

#include "platform/assets.h"
#include "ui/art/catalogue.h"
#include "ui/art/glyphs.h"
#include "ui/art/shapes.h"
#include "ui/art/subject.h"

namespace kw::ui {
namespace {

// The lower bound keeps Draw from dividing by zero; the upper one caps a bitmap at 4096 by 4096
// pixels.
constexpr float kShortestSide = 0.25f, kLongestSide = 4096;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Also turns NaN into the shortest side.
float Bounded(float side) { return side > kShortestSide ? std::min(side, kLongestSide) : kShortestSide; }

int Pixels(float side) { return static_cast<int>(std::ceil(Bounded(side))); }

/// The PNG that replaces the drawing of that name; null when there is none or it is broken.
Surface LoadReplacement(const platform::Assets& assets, std::string_view name) {
    // The catalogue's aliases are not applied here, so a replacement goes by the name that the
    // caller gave.
    const auto file = assets.Find(fmt::format("{}.png", art::Subject(name).path));
    Surface image(file ? cairo_image_surface_create_from_png(file->c_str()) : nullptr, cairo_surface_destroy);
    // Cairo reports a failed load through the surface's status, not with a null pointer.
    if (image && cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) image.reset();
    return image;
}

Extent SizeOf(const Surface& image) {
    return {static_cast<float>(cairo_image_surface_get_width(image.get())),
            static_cast<float>(cairo_image_surface_get_height(image.get()))};
}

void Stretch(cairo_t* cairo, const Surface& image, Extent size) {
    const Extent own = SizeOf(image);
    cairo_scale(cairo, size.width / own.width, size.height / own.height);
    cairo_set_source_surface(cairo, image.get(), 0, 0);
    // Repeats the edge pixels outwards, or smoothing would blend the border with transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
}

// The pixels must already have their full size and must outlive the context. The context holds its
// own reference to the surface, so the local one may go.
Context DrawingOn(Bitmap& bitmap) {
    const Surface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * sizeof(std::uint32_t)),
        cairo_surface_destroy);
    return {cairo_create(surface.get()), cairo_destroy};
}

}  // namespace

struct Art::Studio {
    explicit Studio(const platform::Assets& from) : assets(from) {}

    // Must stay above the shapes, which are built from it.
    const platform::Assets assets;
    art::Shapes shapes{assets};
    art::Glyphs glyphs;
};

Art::Art(const platform::Assets& assets) : studio_(std::make_unique<Studio>(assets)) {}

Art::~Art() = default;

Extent Art::NativeSize(std::string_view name) {
    const Surface image = LoadReplacement(studio_->assets, name);
    return image ? SizeOf(image) : art::ChooseDrawing(name, studio_->shapes).nativeSize;
}

Bitmap Art::Draw(std::string_view name, Extent size, float scale, bool mirrored) {
    Bitmap bitmap{Pixels(size.width * scale), Pixels(size.height * scale)};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    size = {Bounded(size.width), Bounded(size.height)};

    Context cairo = DrawingOn(bitmap);
    // With the negative scale below, x = 0 lands on the right edge and x = size.width on 0.
    if (mirrored) cairo_translate(cairo.get(), bitmap.width, 0);
    // Divides the rounded pixel count, so that the picture reaches the last pixel: 10 units at
    // scale 1.25 take 13 pixels, a factor of 1.3.
    cairo_scale(cairo.get(), (mirrored ? -1.0 : 1.0) * bitmap.width / size.width, 1.0 * bitmap.height / size.height);
    if (const Surface image = LoadReplacement(studio_->assets, name)) {
        Stretch(cairo.get(), image, size);
    } else {
        art::Canvas canvas(cairo.get(), size, studio_->shapes, studio_->glyphs);
        art::ChooseDrawing(name, studio_->shapes).draw(canvas);
    }
    // Drops the last hold on the surface, so cairo is done with the pixels before they are handed
    // out.
    cairo.reset();
    return bitmap;
}

}  // namespace kw::ui
