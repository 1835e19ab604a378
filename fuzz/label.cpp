// A label's text: colour tags, shaping and drawing.

#include "target.h"
#include "ui/text/typesetter.h"

using namespace kw::ui;

void Fuzz(std::string_view input) {
    const Markup markup(input);
    for (const Markup::Span& span : markup.spans) {
        // Spans must be non-empty and lie within the plain text. Aborting reports a breach, since
        // an exception would be swallowed as a refusal.
        if (span.begin >= span.end || span.end > markup.plain.size()) std::abort();
    }
    Typesetter typesetter;
    typesetter.Rasterise(*typesetter.Set(markup, {.width = 120}), {.outlined = true}, 1);
}
