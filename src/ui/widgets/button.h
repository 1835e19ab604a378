#pragma once

#include "ui/widgets/boxes.h"
#include "ui/widgets/label.h"
#include "ui/widgets/pressable.h"
#include "ui/widgets/sprite.h"

namespace kw::ui {

/// A captioned button with cut corners, 44 high. A caption that is too long shrinks.
class Button : public Widget<Button, Pressable> {
public:
    enum class Style { Plain, Main, Reward };

    Button(std::string name, std::string_view caption, Action onTap = {});

    /// Red: the one chief action of a view.
    Button& Main();
    /// Gold: something to claim.
    Button& Reward();
    /// Drawn 34 high with a smaller caption, for rows; it still takes 44.
    Button& Compact();
    /// A picture before the caption.
    Button& Icon(std::string picture);

    void SetStyle(Style style);
    /// Grey with a lock. It still takes taps, so that it can say why.
    void SetLocked(bool locked);
    void SetCaption(std::string_view caption) { caption_.SetText(caption); }
    Label& Caption() { return caption_; }

private:
    void UpdateLook() override;
    void PaintContent(Painter& painter) const override;

    Sprite& icon_;
    Label& caption_;
    std::string iconPicture_;
    Style style_ = Style::Plain;
    bool locked_ = false, compact_ = false;
};

/// A round button that bears one or two characters, or a picture ("icon/…"), with an optional caption beneath.
class RoundButton : public Widget<RoundButton, Pressable> {
public:
    RoundButton(std::string name, std::string_view glyph, Action onTap = {});

    RoundButton& Red();
    RoundButton& Jade();
    /// Large, red and studded.
    RoundButton& Grand();
    RoundButton& Diameter(float diameter);
    RoundButton& Captioned(std::string_view caption);

    void SetGlyph(std::string_view glyph);
    void SetLocked(bool locked);
    Label& Caption() { return caption_; }
    /// The disc, to hang a Badge on.
    Node& Disc() { return disc_; }

private:
    RoundButton& Wearing(std::string skin);
    void UpdateLook() override;

    Stack& disc_;
    Sprite& icon_;
    Label& glyph_;
    Sprite& lock_;
    Label& caption_;
    std::string discSkin_ = "skin/round";
};

/// A red mark at the top right of its parent: "!" or a count. It starts hidden.
class Badge : public Widget<Badge> {
public:
    explicit Badge(std::string name);

    /// Shows the count; hides the badge at 0 or less.
    void SetCount(int count);

private:
    Label& mark_;
};

}  // namespace kw::ui
