#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::story {

/// Tops the page with a hero on a stage, and gives the plate beside him.
ui::Plate& AddHeroBanner(ui::Page& page, std::string_view hero, std::string_view profession, std::string_view sky);

}  // namespace kw::story
