#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::core {
class KWManager;
}

namespace kw::city {

constexpr std::size_t kMostCurrencies = 4;

/// The currencies that a tab shows above its goods; none for a tab that leaves those of the one before.
std::optional<std::vector<std::string>> CurrenciesOfTab(std::string_view tab, const core::KWManager& state);

/// How much of a currency the player holds.
int Balance(std::string_view currency, const core::KWManager& state);

}  // namespace kw::city
