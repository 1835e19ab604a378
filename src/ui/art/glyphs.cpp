/*
 * Turns the first character of a text into a cairo path by way of Pango, and keeps the path under
 * that character. Outline calls Trace only for a character it does not hold.
 */
#include "ui/art/glyphs.h"

#include <pango/pangocairo.h>

#include "base/text.h"
#include "ui/art/shapes.h"
#include "ui/theme.h"

namespace kw::ui::art {
namespace {

constexpr std::size_t kMostKept = 1024;
constexpr double kBaselineBelowCentre = 0.36;

void SetFont(PangoLayout* layout) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, theme::kFont);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, Glyphs::kSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

cairo_path_t* Trace(const std::string& character) {
    // The tiny surface only provides a context to build the path in; nothing is painted on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cairo = cairo_create(surface);
    const Owned<PangoLayout> layout(pango_cairo_create_layout(cairo));
    SetFont(layout.get());
    pango_layout_set_text(layout.get(), character.c_str(), -1);

    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    // Starting half the width to the left centres the character, and a baseline 64 * 0.36 = 23
    // below the origin centres it roughly in height.
    cairo_move_to(cairo, -width / 2.0, Glyphs::kSize * kBaselineBelowCentre);
    pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(layout.get(), 0));
    cairo_path_t* outline = cairo_copy_path(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return outline;
}

}  // namespace

const cairo_path_t* Glyphs::Outline(std::string_view text) {
    // Clearing destroys paths handed out earlier, so it happens before the new one is added.
    if (outlines_.size() >= kMostKept) outlines_.clear();
    const std::string character = ValidUtf8(FirstCharacter(text));
    auto& outline = outlines_[character];
    if (!outline) outline.reset(Trace(character));
    return outline.get();
}

}  // namespace kw::ui::art
