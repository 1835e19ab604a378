#pragma once

#include "ui/scene.h"
#include "ui/widgets/pressable.h"

namespace kw::ui {

struct TextBlock;

/// A box that the player types in, 44 high; a tap gives it the keyboard.
class InputField : public Widget<InputField, Pressable> {
public:
    explicit InputField(std::string name, std::string placeholder = "");

    /// The most UTF-16 units that can be typed.
    InputField& Limit(int units);
    InputField& Password();
    /// Wraps its text over that many lines.
    InputField& Lines(int count);

    const std::string& Text() const { return text_; }
    /// Calls no action.
    void SetText(std::string_view text);
    void OnChange(Action action) { onChange_ = std::move(action); }
    /// The enter key.
    void OnSubmit(Action action) { onSubmit_ = std::move(action); }

    std::string_view Kind() const override { return "input"; }
    std::string PlainText() const override { return Masked(text_); }
    bool HasPicture() const override { return true; }

private:
    friend class Input;

    void SetFocused(bool focused);
    void Insert(std::string_view typed);
    void SetComposition(std::string text);
    void HandleKey(Key key);
    void Replace(std::size_t from, std::size_t to, std::string_view text);

    std::string Masked(std::string_view text) const;
    void UpdateLook() override {}
    void ArrangeContent() override;
    void PaintContent(Painter& painter) const override;

    std::string text_, placeholder_, composition_;
    std::size_t caret_ = 0;
    int limit_;
    bool password_ = false, wraps_ = false, focused_ = false, caretLit_ = false;
    Action onChange_, onSubmit_;
    Job blinking_;

    std::shared_ptr<const TextBlock> block_;
    Point textOrigin_, caretTop_;
};

}  // namespace kw::ui
