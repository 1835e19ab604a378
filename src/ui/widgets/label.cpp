/*
 * Turns text into a set block and paints it in colours that may depend on the surface below.
 * SetText parses the markup, and SetWithin fits it to a width, both for measuring and for
 * arranging; the arranged block is kept for painting and for the checks. Changes to font,
 * alignment or fit ask for a new layout, while colours and the typewriter's progress only redraw.
 * Typewrite moves revealed_, a byte offset into the plain text, where npos means that all of it
 * shows.
 */
#include "ui/widgets/label.h"

#include "base/numbers.h"
#include "base/text.h"
#include "ui/painter.h"
#include "ui/scene.h"
#include "ui/text/typesetter.h"

namespace kw::ui {
namespace {

/// Widths pass through sums and shares; a text still fits a box that is narrower by rounding.
constexpr float kSlack = 0.1f;
constexpr float kVerticalLineHeight = 1.15f;
constexpr Colour kMutedOnParchment = Colour::Hex(0x74593A);

}  // namespace

Label::Label(std::string name, std::string_view text, Font font) : Widget(std::move(name)), font_(font) {
    SetText(text);
}

template <class Value>
Label& Label::Reset(Value& member, Value value) {
    // Compares before the assignment, so setting the same value again costs no layout.
    if (member != value) Relayout();
    member = value;
    return *this;
}

Label& Label::Muted() {
    gradient_.reset();
    return Reset(role_, Role::Muted);
}

Label& Label::Accent() {
    gradient_.reset();
    return Reset(role_, Role::Accent);
}

Label& Label::Ink(Colour colour) {
    SetColour(colour);
    return *this;
}

Label& Label::Outlined() { return Reset(outlined_, true); }
Label& Label::Bold() { return Reset(font_.bold, true); }
Label& Label::LinePitch(float pixels) { return Reset(linePitch_, pixels); }
Label& Label::LeftAligned() { return Reset(align_, Align::Start); }
Label& Label::Centred() { return Reset(align_, Align::Centre); }
Label& Label::RightAligned() { return Reset(align_, Align::End); }
Label& Label::OneLine() { return Reset(fit_, Fit::OneLine); }
Label& Label::Excerpt() { return Reset(fit_, Fit::Excerpt); }
Label& Label::Vertical() { return Reset(fit_, Fit::Vertical).Centred(); }

Label& Label::Verbatim() {
    // The text may have been parsed already, so its markup is built again with the tags left as
    // characters.
    markup_ = Markup(text_, false);
    return Reset(verbatim_, true);
}

void Label::SetText(std::string_view text) {
    // Setting the same text while it is being typed is not skipped: it ends the typing and shows
    // the whole.
    if (text == text_ && !IsTyping()) return;
    typing_.Cancel();
    revealed_ = std::string::npos;
    text_ = text;
    markup_ = Markup(text_, !verbatim_);
    Relayout();
}

void Label::SetText(std::int64_t number) { SetText(std::to_string(number)); }

void Label::SetFont(Font font) { Reset(font_.size, font.size).Reset(font_.bold, font.bold); }

void Label::SetColour(Colour colour) {
    if (role_ != Role::Fixed || colour != colour_ || gradient_) Redraw();
    role_ = Role::Fixed;
    colour_ = colour;
    gradient_.reset();
}

void Label::SetGradient(Colour top, Colour bottom) {
    // A theme role has no colour of its own to multiply by, so white lets the gradient show as
    // given. A colour set through SetColour or Ink stays and tints it.
    if (role_ != Role::Fixed) colour_ = theme::kWhite;
    role_ = Role::Fixed;
    gradient_ = Gradient{top, bottom};
    Redraw();
}

void Label::Typewrite(std::string_view text, float charactersPerSecond, Action done) {
    // Comes before the rest, because it stops a typing under way and sets revealed_ to npos, which
    // Reveal(0) must then override.
    SetText(text);
    typed_ = std::move(done);
    Reveal(0);
    const int units = Utf16Length(markup_.plain);
    typing_ = Animate(
        Ratio(units, charactersPerSecond),
        [this, units](float progress) { Reveal(Utf16Prefix(markup_.plain, Truncate(progress * units)).size()); },
        [this] { FinishTyping(); });
}

void Label::FinishTyping() {
    // Nothing is being revealed, so a second call does not run the action again.
    if (revealed_ == std::string::npos) return;
    typing_.Cancel();
    Reveal(std::string::npos);
    // The action is taken out of typed_ before it runs, so it may start another Typewrite without
    // losing the new action.
    if (const Action done = std::exchange(typed_, {})) done();
}

void Label::Reveal(std::size_t bytes) {
    if (std::exchange(revealed_, bytes) != bytes) Redraw();
}

std::shared_ptr<const TextBlock> Label::SetWithin(float width) const {
    Typesetter& typesetter = OwningScene()->GetTypesetter();
    TextFormat format{.font = font_, .align = align_};
    if (linePitch_ > 0) format.lineHeight = linePitch_ / font_.size;
    if (fit_ == Fit::Vertical) {
        format.lineHeight = kVerticalLineHeight;
        // Built from the plain text, so colour tags have no effect here, and the width is not
        // used.
        return typesetter.Set(Markup(Join(Characters(markup_.plain), "\n"), false), format);
    }

    // Set without a width first, to learn how wide the text is by itself.
    auto block = typesetter.Set(markup_, format);
    const auto fits = [&] { return block->size.width <= width + kSlack; };
    while (!fits() && fit_ == Fit::OneLine && format.font.size > kSmall.size) {
        // Scales by the shortfall: size 20 with a text 250 wide in 200 gives 16. Rounding down
        // makes each pass smaller, so the loop ends, at kSmall at the latest.
        format.font.size = std::max(std::floor(format.font.size * width / block->size.width), kSmall.size);
        block = typesetter.Set(markup_, format);
    }
    if (fits()) return block;

    // The slack is added before rounding down, so that 99.95 gives 100 and not 99.
    format.width = std::max(std::floor(width + kSlack), 1.0f);
    format.ellipsis = fit_ != Fit::Wrap;
    return typesetter.Set(markup_, format);
}

Extent Label::MeasureContent(float maxWidth) {
    const Edges& padding = GetLayout().padding;
    const Extent around{padding.left + padding.right, padding.top + padding.bottom};
    // The typesetter belongs to the scene; outside one, only the padding can be measured.
    if (!OwningScene()) return around;
    const auto block = SetWithin(maxWidth - around.width);
    // A text that was fitted to this width must be given it again, or it would be set differently.
    const bool fitted = block->format.width != kUnbounded || block->format.font.size != font_.size;
    return {fitted ? maxWidth : block->size.width + around.width, block->size.height + around.height};
}

void Label::ArrangeContent() {
    const Edges& padding = GetLayout().padding;
    block_ = SetWithin(Frame().width - padding.left - padding.right);
    ArrangeChildren(*this);
}

// Needs block_, which its callers check. Text always sits in the middle of the height; align_
// shares out the spare width only.
Point Label::TextOrigin() const {
    const Edges& padding = GetLayout().padding;
    const Point room{Frame().width - padding.left - padding.right - block_->size.width,
                     Frame().height - padding.top - padding.bottom - block_->size.height};
    const float share = align_ == Align::Centre ? 0.5f : align_ == Align::End ? 1 : 0;
    return {padding.left + room.x * share, padding.top + room.y / 2};
}

void Label::PaintContent(Painter& painter) const {
    if (!block_ || markup_.plain.empty()) return;
    const bool parchment = painter.OnParchment();
    Colour colour = colour_;
    // The surface is known only while painting, so roles become colours here. Outlined text keeps
    // its light colours on parchment.
    if (role_ == Role::Plain) colour = parchment && !outlined_ ? theme::kParchmentText : theme::kText;
    if (role_ == Role::Muted) colour = parchment && !outlined_ ? kMutedOnParchment : theme::kMuted;
    if (role_ == Role::Accent) colour = parchment && !outlined_ ? theme::kParchmentAccent : theme::kGoldLight;

    const bool partial = revealed_ < markup_.plain.size() && fit_ != Fit::Vertical;
    // Uses the format of the whole block, so a shrunken font or a wrap width stays the same while
    // the text is typed.
    const auto block = partial ? OwningScene()->GetTypesetter().Set(markup_.Prefix(revealed_), block_->format) : block_;
    Point origin = TextOrigin();
    // The origin was worked out for the whole text: if that is 100 wide and the part 40, the part
    // moves 30 to the right to stay centred.
    if (align_ == Align::Centre) origin.x += (block_->size.width - block->size.width) / 2;
    TextInk ink{colour, std::nullopt, outlined_};
    if (gradient_) ink = {colour * gradient_->top, colour * gradient_->bottom, outlined_};
    painter.Text(*block, origin, ink);
}

Rect Label::TextRect() const {
    if (!block_) return {};
    const Point origin = TextOrigin();
    // Takes off the spare height of the line, half above and half below: size 20 at a line height
    // of 1.4 loses 4 on either side.
    const float lead = block_->format.font.size * (block_->format.lineHeight - 1) / 2;
    return Rect{origin.x, origin.y, block_->size.width, block_->size.height}.Inset(0, lead);
}

bool Label::Overflows() const {
    if (!block_) return false;
    const Rect text = TextRect();
    // An excerpt is meant to be cut, so that does not count for it. One pixel over the frame is
    // tolerated.
    return (block_->cut && fit_ != Fit::Excerpt) || text.width > Frame().width + 1 || text.height > Frame().height + 1;
}

bool Label::LacksGlyphs() const { return block_ && block_->lacksGlyphs; }

}  // namespace kw::ui
