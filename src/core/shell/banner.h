#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {

/// A line of text on a lozenge that fades in, holds, and fades out. It starts hidden and takes no taps.
class Banner : public ui::Widget<Banner> {
public:
    struct Timing {
        /// Opacity per second; asked each frame.
        std::function<float()> fadeSpeed;
        float holdSeconds = 0;
    };

    Banner(std::string name, std::string labelName, Timing timing, Signal<>& faded);

    /// Starts again from nothing with this text.
    void Play(std::string_view text);

private:
    void FadeIn(float seconds);
    void FadeOut(float seconds);

    ui::Label& label_;
    Timing timing_;
    Signal<>& faded_;
    bool isshow = false;
    float heldSeconds_ = 0;
};

}  // namespace kw::core
