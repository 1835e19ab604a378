#pragma once

#include "ui/widget.h"

namespace kw::ui {

/// A picture by name (see ui/art/pictures.h), at its native size unless it is given another. "" shows nothing.
class Sprite : public Widget<Sprite> {
public:
    explicit Sprite(std::string name, std::string picture = "");

    void SetPicture(std::string picture);
    const std::string& Picture() const { return picture_; }
    void SetMirrored(bool mirrored);
    bool Mirrored() const { return mirrored_; }

    std::string_view Kind() const override { return "sprite"; }
    bool HasPicture() const override { return !picture_.empty(); }

private:
    Extent MeasureContent(float maxWidth) override;
    void PaintContent(Painter& painter) const override;

    std::string picture_;
    bool mirrored_ = false;
};

/// A sprite that plays a list of pictures.
class FrameAnimation : public Widget<FrameAnimation, Sprite> {
public:
    using Widget::Widget;

    /// Stays on the last picture, and calls `done`.
    void Play(std::vector<std::string> pictures, float framesPerSecond, Action done = {});
    void Loop(std::vector<std::string> pictures, float framesPerSecond);
    void Stop() { playing_.Cancel(); }
    bool IsPlaying() const { return playing_.Running(); }

private:
    Job playing_;
};

/// A row of stars, the first of them lit.
class Stars : public Widget<Stars> {
public:
    explicit Stars(std::string name, float starSize = 14);

    /// Shows `total` stars, or `lit` if that is more.
    void SetStars(int lit, int total = 0);
    int Lit() const { return lit_; }

    std::string_view Kind() const override { return "stars"; }
    /// "★★☆".
    std::string PlainText() const override;
    bool HasPicture() const override { return true; }

private:
    Extent MeasureContent(float maxWidth) override;
    void PaintContent(Painter& painter) const override;

    float starSize_;
    int lit_ = 0, total_ = 0;
};

}  // namespace kw::ui
