#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::generals {

inline constexpr int kLastAwakeningStage = 9;
inline constexpr int kBeastPowerStage = 6;

/// So many of a held item. Without a grade, its name decides its colour.
struct Material {
    std::string name;
    int count = 0;
    std::string_view grade = {};

    bool operator==(const Material&) const = default;
};

/// What the step from an awakening stage to the next asks for.
struct AwakeningStep {
    int level = 0;
    int gold = 0;
    /// One or two.
    std::vector<Material> materials;
};

AwakeningStep StepFromStage(int stage, std::string_view pro);
/// The profession's material for a stage; the main one starts a stage earlier. No name when there is none.
Material GetNJXCLNameByLvAndPro(int lv, std::string_view pro, bool iszhu);
int GetNJXCLNumByLv(int lv);

/// One of the four divine beasts, and the family of materials that it yields.
struct Beast {
    std::string_view name, family;

    /// Grades 1 to 3 of the family, then 4 for the beast's heart and 5 for its soul.
    std::string MaterialName(int grade) const;
};

inline constexpr Beast kDragon{"青龙", "龙鳞"}, kTiger{"白虎", "虎爪"}, kBird{"朱雀", "凤羽"},
    kTortoise{"玄武", "龟壳"};

}  // namespace kw::generals
