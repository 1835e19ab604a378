/*
 * Turns marked-up text into measured blocks, and blocks into bitmaps, through Pango and Cairo. Set
 * measures a text and caches the block under a hash; Rasterise and CaretAt take such a block and
 * build its layout afresh. All three go through Shape with the one shared context_, which keeps
 * line breaks and sizes in agreement between measuring, drawing and placing the caret.
 */
#include "ui/text/typesetter.h"

#include <pango/pangocairo.h>

#include <numbers>

#include "ui/hash.h"
#include "ui/theme.h"

namespace kw::ui {
namespace {

constexpr std::size_t kMostCachedBlocks = 8192;
/// No graphics card is asked for a larger texture; the rest of such a text is left out.
constexpr int kMostPixels = 8192;
constexpr double kOutlineWidth = 1.3;

using LayoutHandle = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

int ToPango(float pixels) { return pango_units_from_double(pixels); }
float FromPango(int units) { return static_cast<float>(pango_units_to_double(units)); }

PangoAttribute* ColourAttribute(const Markup::Span& span) {
    // Pango's channels have 16 bits: times 257, 0 stays 0 and 255 becomes 65535.
    const auto channel = [&](int shift) { return static_cast<guint16>((span.rgb >> shift & 255) * 257); };
    PangoAttribute* attribute = pango_attr_foreground_new(channel(16), channel(8), channel(0));
    // Pango counts bytes of UTF-8 here, as the spans do, so no conversion is needed.
    attribute->start_index = span.begin;
    attribute->end_index = span.end;
    return attribute;
}

// Only Rasterise asks for colours; measuring and caret placement leave them out. The caller owns
// the layout through the handle.
LayoutHandle Shape(PangoContext* context, const TextBlock& block, bool withColours) {
    const TextFormat& format = block.format;
    LayoutHandle layout(pango_layout_new(context), g_object_unref);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, theme::kFont);
    pango_font_description_set_absolute_size(font, ToPango(format.font.size));
    pango_font_description_set_weight(font, format.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font);
    // The layout has taken its own copy of the description, so this one must be freed here.
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    // Whole pixels per line: size 16 at 1.4 gives 22.4, rounded to 22. CaretAt repeats this
    // rounding and must change along with it.
    const float lineHeight = std::round(format.font.size * format.lineHeight);
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(ToPango(lineHeight)));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    if (withColours) {
        for (const Markup::Span& span : block.markup.spans) pango_attr_list_insert(attributes, ColourAttribute(span));
    }
    pango_layout_set_attributes(layout.get(), attributes);
    // The list owns the attributes inserted into it and the layout holds its own reference to the
    // list, so only our reference is dropped.
    pango_attr_list_unref(attributes);

    // From kMostPixels up no width is set: lines then break only where the text itself has a
    // break, and nothing is ellipsised.
    if (format.width < kMostPixels) pango_layout_set_width(layout.get(), ToPango(format.width));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // As no height is set, Pango keeps each paragraph to one line when it ellipsises.
    if (format.ellipsis) pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout.get(), format.align == Align::Centre ? PANGO_ALIGN_CENTER
                                             : format.align == Align::End  ? PANGO_ALIGN_RIGHT
                                                                           : PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout.get(), block.markup.plain.data(), static_cast<int>(block.markup.plain.size()));
    return layout;
}

PangoRectangle LogicalRect(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical;
}

// Moves the logical rectangle to the origin, since the bitmap is only as wide as the text. A text
// 50 wide, centred in 200, starts at x = 75 and is drawn from -75.
void ShowLayout(cairo_t* cairo, PangoLayout* layout) {
    const PangoRectangle logical = LogicalRect(layout);
    cairo_move_to(cairo, -FromPango(logical.x), -FromPango(logical.y));
    pango_cairo_show_layout(cairo, layout);
}

/// Offset copies of one mask: far cheaper than stroking the glyphs.
void PaintOutline(cairo_t* cairo, PangoLayout* layout, double width) {
    // Only coverage is kept, so colour tags do not tint the outline.
    cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
    ShowLayout(cairo, layout);
    cairo_pattern_t* mask = cairo_pop_group(cairo);
    cairo_set_source_rgb(cairo, theme::kInk.r, theme::kInk.g, theme::kInk.b);
    constexpr int kCopies = 8;
    for (int copy = 0; copy < kCopies; ++copy) {
        // Steps of 45 degrees: at width 1.3 the first copy is shifted by (1.3, 0), the second by
        // about (0.92, 0.92).
        const double angle = 2 * std::numbers::pi * copy / kCopies;
        // Without this save and its restore the shifts would add up from copy to copy.
        cairo_save(cairo);
        cairo_translate(cairo, width * std::cos(angle), width * std::sin(angle));
        cairo_mask(cairo, mask);
        cairo_restore(cairo);
    }
    cairo_pattern_destroy(mask);
}

void SetInk(cairo_t* cairo, const TextBlock& block, const TextInk& ink) {
    if (!ink.bottom) return cairo_set_source_rgb(cairo, ink.top.r, ink.top.g, ink.top.b);
    // Half of the extra line height, so the gradient skips the empty strip above the first line
    // and below the last. Size 16 at 1.4 gives 16 * 0.4 / 2 = 3.2. The gradient spans the whole
    // block, not each line.
    const float lead = block.format.font.size * (block.format.lineHeight - 1) / 2;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, lead, 0, block.size.height - lead);
    cairo_pattern_add_color_stop_rgb(gradient, 0, ink.top.r, ink.top.g, ink.top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, ink.bottom->r, ink.bottom->g, ink.bottom->b);
    cairo_set_source(cairo, gradient);
    // Cairo keeps its own reference to the pattern.
    cairo_pattern_destroy(gradient);
}

}  // namespace

Typesetter::Typesetter() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    // Unhinted metrics make a text equally wide at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    // Fractional glyph positions go with the unhinted metrics; rounding would make widths depend
    // on the scale again.
    pango_context_set_round_glyph_positions(context_, false);
    // Han characters are shared between languages; this steers Pango's choice of fonts and forms
    // for them.
    pango_context_set_language(context_, pango_language_from_string("zh-cn"));
}

Typesetter::~Typesetter() { g_object_unref(context_); }

// Every field of the format takes part in the key, so a field added to TextFormat must be added
// here too. Span colours count as well, although they do not alter the size, because the block
// carries its markup to Rasterise.
std::shared_ptr<const TextBlock> Typesetter::Set(const Markup& markup, const TextFormat& format) {
    std::size_t key = HashOf(markup.plain, format.font.size, format.font.bold, format.width, format.align,
                             format.ellipsis, format.lineHeight);
    for (const Markup::Span& span : markup.spans) key = HashOf(key, span.begin, span.end, span.rgb);
    if (const auto known = blocks_.find(key); known != blocks_.end()) return known->second;

    auto block = std::make_shared<TextBlock>(TextBlock{markup, format, {}, key});
    const LayoutHandle layout = Shape(context_, *block, false);
    const PangoRectangle logical = LogicalRect(layout.get());
    // The width is rounded up so that the last glyph keeps its room: 40.2 becomes 41.
    block->size = {std::ceil(FromPango(logical.width)), std::round(FromPango(logical.height))};
    block->cut = pango_layout_is_ellipsized(layout.get());
    block->lacksGlyphs = pango_layout_get_unknown_glyphs_count(layout.get()) > 0;

    // The whole cache is dropped at once; blocks that callers still hold live on through their
    // shared pointers.
    if (blocks_.size() >= kMostCachedBlocks) blocks_.clear();
    return blocks_[key] = std::move(block);
}

Bitmap Typesetter::Rasterise(const TextBlock& block, const TextInk& ink, float scale) {
    // Room on each side in whole device pixels. At scale 2 it is 6, so a block 50 wide needs 50 *
    // 2 + 2 * 6 = 112 pixels.
    const float bleed = std::ceil(kBleed * scale);
    const auto pixels = [&](float side) {
        return static_cast<int>(std::min<float>(std::ceil(side * scale) + 2 * bleed, kMostPixels));
    };
    Bitmap bitmap{pixels(block.size.width), pixels(block.size.height)};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

    // Cairo draws straight into the bitmap's memory, which must therefore not be resized while the
    // surface lives.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* cairo = cairo_create(surface);
    // Shifted before scaling, because bleed is already in device pixels. After both calls, one
    // unit is one screen pixel.
    cairo_translate(cairo, bleed, bleed);
    cairo_scale(cairo, scale, scale);

    const LayoutHandle layout = Shape(context_, block, true);
    // Painted first so that the text covers its inner part. Size 12 gives 1.3 * 0.8 = 1.04 and
    // size 24 gives 1.3 * 1.4 = 1.82, both within kBleed.
    if (ink.outlined)
        PaintOutline(cairo, layout.get(), kOutlineWidth * std::clamp(block.format.font.size / 16, .8f, 1.4f));
    // Must follow the outline, which sets a source colour of its own.
    SetInk(cairo, block, ink);
    ShowLayout(cairo, layout.get());

    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return bitmap;
}

Point Typesetter::CaretAt(const TextBlock& block, std::size_t byte) {
    const LayoutHandle layout = Shape(context_, block, false);
    int line = 0, x = 0;
    // A byte past the end puts the caret after the last character.
    const auto index = static_cast<int>(std::min(byte, block.markup.plain.size()));
    pango_layout_index_to_line_x(layout.get(), index, false, &line, &x);
    return {FromPango(x), static_cast<float>(line) * std::round(block.format.font.size * block.format.lineHeight)};
}

}  // namespace kw::ui
