#pragma once

#include <string>
#include <string_view>

#include "ui/art/pictures.h"

namespace kw::core {

/// How many frames the idle and the attack cycle of a figure have.
int IdleFrameCount(std::string_view figure);
int AttackFrameCount(std::string_view figure);

/// The cavalry figures ride, whatever the profession of the one shown; everyone else walks.
bool Rides(std::string_view figure);

/// A frame of a figure, on horseback when it rides.
std::string FigurePicture(std::string_view figure, std::string_view profession = "",
                          ui::picture::Motion motion = ui::picture::Motion::kIdle, int frame = 1, int frames = 3);

}  // namespace kw::core
