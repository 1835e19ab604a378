#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {
struct GameValues;
}

namespace kw::campaigns {

/// "一" to "十三"; empty for any other number.
std::string_view GetSTr(int number);

/// What a stage asks and gives.
struct StageFacts {
    std::string needlv, grain;
    std::vector<std::string> drops;
    /// The grade of every drop; empty when each has its own.
    std::string_view dropGrade;
};

/// From "needed level,…,drop,drop…".
StageFacts ReadStageFacts(std::string_view info, int firstDrop);

/// The same for the stage in view, with what its kind of battle fixes or adds.
StageFacts FactsOfStage(std::string_view info, const core::GameValues& values);

}  // namespace kw::campaigns
