#pragma once

// The game and the fronts of the features that the story's screens reach, named without their headers.

namespace kw::core {
struct Game;
}
namespace kw::generals {
struct Generals;
class ZhaomuManager;
}  // namespace kw::generals
namespace kw::maps {
struct Maps;
}
namespace kw::campaigns {
struct Campaigns;
}
namespace kw::social {
struct Social;
}
namespace kw::city {
struct City;
}
namespace kw::battle {
struct Battle;
}
