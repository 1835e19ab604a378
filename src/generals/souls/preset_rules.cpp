/*
 * Builds a strategy record from the server's text and vets typed names, returning the tip to show
 * or nothing when the name passes.
 */
#include "generals/souls/preset_rules.h"

#include "base/fields.h"
#include "base/text.h"
#include "core/start/input_rules.h"

namespace kw::generals {
namespace {

constexpr int kLongestPresetName = 10;

}  // namespace

SoulStrategy::SoulStrategy(std::string_view info) {
    Fields(info, ',').ReadFrom(0, id, name);
    if (name.empty()) name = "未命名";
}

std::optional<std::string_view> PresetNameProblem(std::string_view name) {
    if (Utf16Length(name) > kLongestPresetName) return "不能超过10个字";
    // Runs before the character check so that a comma, bar or space gets its own, more exact tip.
    if (const auto problem = StrategyNameProblem(name)) return problem;
    if (!core::IsHanzi(name)) return "只能是汉字字母和数字组成";
    return std::nullopt;
}

std::optional<std::string_view> StrategyNameProblem(std::string_view name) {
    if (name.find_first_of(" ,|") != name.npos) return "不能含有, | 空格";
    return std::nullopt;
}

}  // namespace kw::generals
