#pragma once

// The game and the fronts of the features that the story's screens reach. Their headers hold only the fronts.
#include "battle/battle.h"

namespace kw::generals {
class ZhaomuManager;
}
