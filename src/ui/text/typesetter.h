#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "base/colour.h"
#include "ui/bitmap.h"
#include "ui/layout.h"
#include "ui/text/font.h"
#include "ui/text/markup.h"

struct _PangoContext;

namespace kw::ui {

/// How a text is broken into lines.
struct TextFormat {
    Font font;
    float width = kUnbounded;
    Align align = Align::Start;
    /// Ends a text that is wider than `width` with an ellipsis, rather than wrapping it.
    bool ellipsis = false;
    float lineHeight = 1.4f;
};

/// A text that has been set.
struct TextBlock {
    Markup markup;
    TextFormat format;
    Extent size;
    /// Tells blocks apart.
    std::size_t key = 0;
    bool cut = false, lacksGlyphs = false;
};

/// The colours of a text outside its colour tags.
struct TextInk {
    Colour top;
    std::optional<Colour> bottom;
    bool outlined = false;
};

/// Shapes, measures and rasterises text.
class Typesetter {
public:
    /// The room around a rasterised block, for its outline and overhanging strokes.
    static constexpr float kBleed = 3;

    Typesetter();
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    std::shared_ptr<const TextBlock> Set(const Markup& markup, const TextFormat& format);
    Bitmap Rasterise(const TextBlock& block, const TextInk& ink, float scale);

    /// The top of the caret before that byte of the plain text.
    Point CaretAt(const TextBlock& block, std::size_t byte);

private:
    _PangoContext* context_;
    std::unordered_map<std::size_t, std::shared_ptr<const TextBlock>> blocks_;
};

}  // namespace kw::ui
