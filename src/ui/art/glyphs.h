#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kw::ui::art {

/// The outlines of single bold characters. Filling a kept outline is far cheaper than a font for every angle.
class Glyphs {
public:
    /// The font size that outlines are traced at.
    static constexpr float kSize = 64;

    /// The first character of the text, centred on the origin. Valid until the next call.
    const cairo_path_t* Outline(std::string_view text);

private:
    struct Destroy {
        void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
    };

    std::map<std::string, std::unique_ptr<cairo_path_t, Destroy>> outlines_;
};

}  // namespace kw::ui::art
