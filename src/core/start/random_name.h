#pragma once

#include <string>

namespace kw::platform {
class Random;
}

namespace kw::core {

/// A role name in the manner of the Three Kingdoms: a surname with a courtesy name or a given name.
std::string GetSuijiName(platform::Random& random);

}  // namespace kw::core
