#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kw::generals {

/// A soul strategy (celue), of which the client knows only "id,name".
struct SoulStrategy {
    explicit SoulStrategy(std::string_view info);

    std::string id, name;
};

/// The tip that refuses this name, if any.
std::optional<std::string_view> PresetNameProblem(std::string_view name);
std::optional<std::string_view> StrategyNameProblem(std::string_view name);

}  // namespace kw::generals
