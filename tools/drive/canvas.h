#pragma once

#include <optional>

#include "platform/assets.h"
#include "ui/art/art.h"
#include "ui/renderer.h"

namespace kw::drive {

/// What stands in for the window: the art, and a renderer in memory that is made when first needed.
class Canvas {
public:
    explicit Canvas(float scale = 1) : scale_(scale) {}

    ui::Art& Art() { return art_; }
    ui::Renderer& Renderer() { return renderer_ ? *renderer_ : renderer_.emplace(art_, scale_); }

private:
    float scale_;
    platform::Assets assets_;
    ui::Art art_{assets_};
    std::optional<ui::Renderer> renderer_;
};

}  // namespace kw::drive
