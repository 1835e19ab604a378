/*
 * Reads SVG files on first use, colours them through a stylesheet and renders them with librsvg.
 * Bounds and Draw both rely on Find, which keeps each parsed document by name and cloth and drops
 * none while the object lives.
 */
#include "ui/art/shapes.h"

#include <fmt/format.h>

#include "platform/assets.h"
#include "ui/art/palette.h"

namespace kw::ui::art {
namespace {

const guint8* Bytes(const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); }

}  // namespace

std::optional<Rect> Shapes::Bounds(std::string_view name) {
    // The view box is the same for every cloth, so any colour would do here.
    const Shape* shape = Find(name, kWhite);
    if (!shape) return std::nullopt;
    const auto [x, y, width, height] = shape->bounds;
    return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

void Shapes::Draw(cairo_t* cairo, std::string_view name, Colour cloth) {
    const Shape* shape = Find(name, cloth);
    if (shape) rsvg_handle_render_document(shape->document.get(), cairo, &shape->bounds, nullptr);
}

const Shapes::Shape* Shapes::Find(std::string_view name, Colour cloth) {
    std::pair key(std::string(name), cloth.Rgb());
    if (const auto found = parsed_.find(key); found != parsed_.end()) return &found->second;

    const auto source = assets_.Read(fmt::format("art/{}.svg", name));
    // Failures are not remembered: a missing file is looked for again at each call.
    if (!source) return nullptr;
    Shape shape{Owned<RsvgHandle>(rsvg_handle_new_from_data(Bytes(*source), source->size(), nullptr))};
    if (!shape.document) return nullptr;

    gboolean hasBounds = FALSE;
    rsvg_handle_get_intrinsic_dimensions(shape.document.get(), nullptr, nullptr, nullptr, nullptr, &hasBounds,
                                         &shape.bounds);
    if (!hasBounds) return nullptr;

    const auto style = fmt::format("svg {{ color: #{:06X}; fill: #{:06X} }}", cloth.Rgb(), Shaded(cloth).Rgb());
    // The stylesheet belongs to the document, which is why each cloth needs its own.
    rsvg_handle_set_stylesheet(shape.document.get(), Bytes(style), style.size(), nullptr);
    // Map entries stay in place as others are added, so the returned pointer remains valid.
    return &parsed_.emplace(std::move(key), std::move(shape)).first->second;
}

}  // namespace kw::ui::art
