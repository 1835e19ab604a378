/*
 * Keeps the typed text, a caret and the input method's unfinished composition, and sets them as
 * one block of text. Typing and deleting go through Replace, which moves the caret, lays out again
 * and reports the change. ArrangeContent then works out the text block, its scroll and the caret's
 * place, and PaintContent only draws them. The caret is a byte offset into the UTF-8 text and must
 * stay on a character's boundary.
 */
#include "ui/widgets/input_field.h"

#include "base/text.h"
#include "ui/painter.h"
#include "ui/text/typesetter.h"

namespace kw::ui {
namespace {

constexpr int kUsualLimit = 2000;
constexpr float kLineHeight = 22, kInset = 11, kBlinkSeconds = 0.5f;

}  // namespace

InputField::InputField(std::string name, std::string placeholder)
    : Widget(std::move(name)), placeholder_(std::move(placeholder)), limit_(kUsualLimit) {
    Height(theme::kTapSize).MinWidth(80).Clipped().Skin("skin/input");
    OnTap([this] { OwningScene()->Focus(this); });
}

InputField& InputField::Limit(int units) {
    limit_ = units;
    return *this;
}

InputField& InputField::Password() {
    password_ = true;
    return *this;
}

InputField& InputField::Lines(int count) {
    wraps_ = true;
    // Three lines give 22 * 3 + 2 * 11 = 88.
    return Height(kLineHeight * count + 2 * kInset);
}

void InputField::SetText(std::string_view text) {
    text_ = ValidUtf8(text);
    caret_ = text_.size();
    Relayout();
}

void InputField::SetFocused(bool focused) {
    focused_ = caretLit_ = focused;
    caret_ = text_.size();
    SetSkin(focused ? "skin/input-on" : "skin/input");
    SetComposition("");
    // The old job ends before a new one starts, and a field that loses the focus keeps none.
    blinking_.Cancel();
    if (!focused) return;
    blinking_ = Every(kBlinkSeconds, [this] {
        caretLit_ = !caretLit_;
        Redraw();
    });
}

void InputField::Insert(std::string_view typed) {
    std::string text = ValidUtf8(typed);
    // Drops control characters, line breaks and tabs among them. The byte is taken as unsigned, or
    // the bytes of characters beyond ASCII could count as negative and be dropped too.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    composition_.clear();
    // Only what the limit leaves is taken: with a limit of 10 and 8 units used, "abc" goes in as
    // "ab".
    Replace(caret_, caret_, Utf16Prefix(text, limit_ - Utf16Length(text_)));
}

void InputField::SetComposition(std::string text) {
    composition_ = ValidUtf8(text);
    Relayout();
}

void InputField::HandleKey(Key key) {
    // While the input method composes, the keys are its own.
    if (!composition_.empty()) return;
    const std::string_view text = text_;
    // Steps over whole characters, not bytes: in "aé" with the caret at 3, before is 1, so
    // Backspace removes both bytes of the "é".
    const std::size_t before = caret_ - LastCharacter(text.substr(0, caret_)).size();
    const std::size_t after = caret_ + FirstCharacter(text.substr(caret_)).size();
    Relayout();
    switch (key) {
        case Key::Backspace: return Replace(before, caret_, "");
        case Key::Delete: return Replace(caret_, after, "");
        case Key::Left: caret_ = before; break;
        case Key::Right: caret_ = after; break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Enter:
            if (onSubmit_) onSubmit_();
            break;
    }
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view text) {
    text_.replace(from, to - from, text);
    caret_ = from + text.size();
    caretLit_ = true;
    blinking_.Restart();
    Relayout();
    // Comes last, so that the action sees the new text and caret. Backspace at the start, or
    // typing into a full field, changes nothing and calls nothing.
    if (onChange_ && (from != to || !text.empty())) onChange_();
}

std::string InputField::Masked(std::string_view text) const {
    return password_ ? std::string(Characters(text).size(), '*') : std::string(text);
}

void InputField::ArrangeContent() {
    // The part before the caret is masked by itself, so that its size is the caret's offset in the
    // shown text, even where a character of several bytes has become one asterisk.
    const std::string head = Masked(text_.substr(0, caret_) + composition_);
    const std::string shown = head + Masked(text_.substr(caret_));
    Markup markup(shown.empty() ? placeholder_ : shown, false);
    if (!composition_.empty() && head.size() <= markup.plain.size()) {
        // The composition is the end of head, so its gold span is measured back from there.
        markup.spans.push_back({head.size() - Masked(composition_).size(), head.size(), theme::kGold.Rgb()});
    }

    const Rect room = LocalRect().Inset(kInset, wraps_ ? kInset : (Frame().height - kLineHeight) / 2);
    Typesetter& typesetter = OwningScene()->GetTypesetter();
    block_ = typesetter.Set(markup, {.font = kBody, .width = wraps_ ? std::max(room.width, 1.0f) : kUnbounded});
    const Point caret = focused_ ? typesetter.CaretAt(*block_, head.size()) : Point{};
    // The text slides so that the caret stays in the box.
    textOrigin_ = room.Origin() -
                  Point{std::max(caret.x - room.width, 0.0f), std::max(caret.y + kLineHeight - room.height, 0.0f)};
    caretTop_ = textOrigin_ + caret;
    ArrangeChildren(*this);
}

void InputField::PaintContent(Painter& painter) const {
    const bool hint = text_.empty() && composition_.empty();
    if (block_) painter.Text(*block_, textOrigin_, {hint ? theme::kMuted.WithAlpha(0.6f) : theme::kText});
    if (caretLit_) painter.Fill({caretTop_.x, caretTop_.y + 1, 1.5f, kLineHeight - 2}, theme::kGoldLight);
}

}  // namespace kw::ui
