#pragma once

#include "ui/widgets/label.h"
#include "ui/widgets/pressable.h"

namespace kw::ui {

/// A bar, 16 high unless given a Height, with a caption over it. It is as wide as its column, or give it Grow or Width.
class ProgressBar : public Widget<ProgressBar> {
public:
    enum class Hue { Jade, Red, Gold, Blue, Grey };

    explicit ProgressBar(std::string name, Hue hue = Hue::Jade);

    /// From 0 to 1; anything else is clamped.
    void SetValue(float value);
    float Value() const { return value_; }
    /// The value and the caption "have/need"; a need of 0 gives an empty bar.
    void SetProgress(std::int64_t have, std::int64_t need);
    /// A grey stretch behind the value, up to that share.
    void SetCeiling(float share);
    void SetHue(Hue hue);
    Label& Caption() { return caption_; }

    std::string_view Kind() const override { return "bar"; }
    bool HasPicture() const override { return true; }

private:
    void PaintContent(Painter& painter) const override;

    Label& caption_;
    Hue hue_;
    float value_ = 0, ceiling_ = 0;
};

/// A value from 0 to 1 that the player drags. SetValue calls nothing.
class Slider : public Widget<Slider, Pressable> {
public:
    Slider(std::string name, std::function<void(float value)> onChange);

    void SetValue(float value);
    float Value() const { return value_; }

    std::string_view Kind() const override { return "slider"; }
    bool HasPicture() const override { return true; }

private:
    void UpdateLook() override {}
    void PaintContent(Painter& painter) const override;
    Rect Track() const;
    void SlideTo(Point screen);

    std::function<void(float)> onChange_;
    float value_ = 0;
};

}  // namespace kw::ui
