#pragma once

#include "ui/art/canvas.h"
#include "ui/art/subject.h"

/// The two hand-placed pictures: each is a backdrop in assets/art/scene with shared shapes stood on it.
namespace kw::ui::art {

constexpr Extent kCitySize{405, 550};

void DrawStartScene(Canvas& canvas, const Subject&);
void DrawCityScene(Canvas& canvas, const Subject&);

}  // namespace kw::ui::art
