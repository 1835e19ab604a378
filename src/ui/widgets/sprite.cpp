/*
 * Measures and paints pictures by name, plays lists of them, and draws rows of stars.
 * FrameAnimation does its work through SetPicture, so a change of frame redraws the sprite, or
 * lays it out again where the size may depend on the picture. Its playing_ job holds the running
 * animation, and Loop is a Play whose end starts the next.
 */
#include "ui/widgets/sprite.h"

#include "base/numbers.h"
#include "ui/art/art.h"
#include "ui/painter.h"
#include "ui/scene.h"

namespace kw::ui {
namespace {

constexpr int kMostStars = 12;

}  // namespace

Sprite::Sprite(std::string name, std::string picture) : Widget(std::move(name)), picture_(std::move(picture)) {}

void Sprite::SetPicture(std::string picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    // A negative side is one left to the picture. With both sides given, a new picture cannot
    // change the size.
    const bool sized = GetLayout().width >= 0 && GetLayout().height >= 0;
    sized ? Redraw() : Relayout();
}

void Sprite::SetMirrored(bool mirrored) {
    if (std::exchange(mirrored_, mirrored) != mirrored) Redraw();
}

Extent Sprite::MeasureContent(float) {
    if (picture_.empty() || !OwningScene()) return {};
    const Extent native = OwningScene()->GetArt().NativeSize(picture_);
    // Given one side, the picture keeps its proportions.
    if (GetLayout().width >= 0) return native * Ratio(GetLayout().width, native.width);
    // A picture of 40 by 20 given a height of 10 measures 20 by 10.
    if (GetLayout().height >= 0) return native * Ratio(GetLayout().height, native.height);
    return native;
}

void Sprite::PaintContent(Painter& painter) const {
    if (!picture_.empty()) painter.Picture(picture_, LocalRect(), {.mirrored = mirrored_});
}

void FrameAnimation::Play(std::vector<std::string> pictures, float framesPerSecond, Action done) {
    Stop();
    // One blank picture keeps front() and count - 1 valid, and done still follows after one
    // frame's time.
    if (pictures.empty()) pictures.emplace_back();
    SetPicture(pictures.front());
    const int count = static_cast<int>(pictures.size());
    const auto show = [this, count, pictures = std::move(pictures)](float progress) {
        // With 4 pictures, progress 1 gives index 4, one past the end, hence the limit.
        SetPicture(pictures[std::min(Truncate(progress * count), count - 1)]);
    };
    playing_ = Animate(Ratio(count, framesPerSecond), show, std::move(done));
}

void FrameAnimation::Loop(std::vector<std::string> pictures, float framesPerSecond) {
    Play(pictures, framesPerSecond, [=, this] { Loop(pictures, framesPerSecond); });
}

Stars::Stars(std::string name, float starSize) : Widget(std::move(name)), starSize_(starSize) {}

void Stars::SetStars(int lit, int total) {
    lit_ = std::clamp(lit, 0, kMostStars);
    // lit_ is set first, as it is the lower bound here: 5 lit of 3 shows 5 of 5.
    total_ = std::clamp(total, lit_, kMostStars);
    Relayout();
}

std::string Stars::PlainText() const {
    std::string text;
    for (int star = 0; star < total_; ++star) text += star < lit_ ? "★" : "☆";
    return text;
}

Extent Stars::MeasureContent(float maxWidth) { return {std::min(starSize_ * total_, maxWidth), starSize_}; }

void Stars::PaintContent(Painter& painter) const {
    // Twelve stars of 14 want 168; a frame 120 wide shrinks them to 10 each.
    const float pitch = std::min(starSize_, Ratio(Frame().width, total_));
    const float spare = Frame().width - pitch * total_;
    const float left = GetLayout().justify == Align::Centre ? spare / 2 : GetLayout().justify == Align::End ? spare : 0;
    for (int star = 0; star < total_; ++star) {
        const Rect area{left + pitch * star, (Frame().height - pitch) / 2, pitch, pitch};
        painter.Picture(star < lit_ ? "icon/star" : "icon/star-dim", area);
    }
}

}  // namespace kw::ui
