#pragma once

#include <optional>

#include "ui/text/font.h"
#include "ui/text/markup.h"
#include "ui/widget.h"

namespace kw::ui {

struct TextBlock;
struct TextFormat;

/// Text, with [RRGGBB]…[-] colour tags. It wraps at the width that it is given and is centred vertically in its box.
class Label : public Widget<Label> {
public:
    explicit Label(std::string name, std::string_view text = "", Font font = kBody);
    Label(std::string name, Font font) : Label(std::move(name), "", font) {}

    // Colours. Muted and Accent (gold) turn to their dark forms on parchment.
    Label& Muted();
    Label& Accent();
    Label& Ink(Colour colour);
    /// With an ink outline, for text over pictures.
    Label& Outlined();

    Label& Bold();
    /// The pixels from line to line, in place of the usual 1.4 times the font size.
    Label& LinePitch(float pixels);
    Label& LeftAligned();
    Label& Centred();
    Label& RightAligned();
    /// Never wraps: shrinks to the least size if it must, then ends with an ellipsis.
    Label& OneLine();
    /// As OneLine, for an excerpt that is meant to end with an ellipsis; keeps its size.
    Label& Excerpt();
    /// One character a line, as on a plaque.
    Label& Vertical();
    /// Shows colour tags as the characters they are.
    Label& Verbatim();

    void SetText(std::string_view text);
    void SetText(std::int64_t number);
    /// The text as it was set.
    const std::string& Text() const { return text_; }
    void SetFont(Font font);
    /// Ends a gradient.
    void SetColour(Colour colour);
    /// A vertical gradient, multiplied by the colour that was set: white when none was.
    void SetGradient(Colour top, Colour bottom);
    /// The colour that was last set, under any gradient.
    Colour GetColour() const { return colour_; }

    /// Sets the text and reveals it character by character; then calls `done`.
    void Typewrite(std::string_view text, float charactersPerSecond, Action done = {});
    bool IsTyping() const { return typing_.Running(); }
    /// Reveals the rest at once, and calls `done`.
    void FinishTyping();

    std::string_view Kind() const override { return "label"; }
    std::string PlainText() const override { return markup_.plain; }

    /// The box around the characters, in the label's own coordinates.
    Rect TextRect() const;
    bool Overflows() const;
    bool LacksGlyphs() const;

private:
    enum class Role { Plain, Muted, Accent, Fixed };
    enum class Fit { Wrap, OneLine, Excerpt, Vertical };

    Extent MeasureContent(float maxWidth) override;
    void ArrangeContent() override;
    void PaintContent(Painter& painter) const override;

    std::shared_ptr<const TextBlock> SetWithin(float width) const;
    Point TextOrigin() const;
    void Reveal(std::size_t bytes);
    template <class Value>
    Label& Reset(Value& member, Value value);

    std::string text_;
    Markup markup_;
    Font font_;
    float linePitch_ = 0;
    Role role_ = Role::Plain;
    Fit fit_ = Fit::Wrap;
    Align align_ = Align::Start;
    Colour colour_ = theme::kText;
    struct Gradient {
        Colour top, bottom;
    };
    std::optional<Gradient> gradient_;
    bool outlined_ = false, verbatim_ = false;

    std::shared_ptr<const TextBlock> block_;
    Job typing_;
    Action typed_;
    std::size_t revealed_ = std::string::npos;
};

}  // namespace kw::ui
