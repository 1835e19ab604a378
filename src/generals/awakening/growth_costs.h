#pragma once

#include <array>

#include "generals/awakening/awakening_rules.h"

// The effects and costs of the divine beasts' power, the specialities and the exclusive item.
namespace kw::generals {

/// Two materials, and the gold or honour that goes with them. A material without a name is not asked for.
struct Cost {
    std::array<Material, 2> materials;
    int price = 0;
};

/// One of the four branches of the divine beasts' power.
struct BeastBranch {
    std::string_view code, label, button, stat;
    /// Where the awakening text has its level.
    int field;
    const Beast& beast;

    /// 0 when the text lacks it.
    int Level(std::string_view juexinginfo) const;
    std::string Effect(int level) const;
    Cost CostFrom(int level) const;
};

inline constexpr int kTopBranchLevel = 10;
inline constexpr BeastBranch kBeastBranches[] = {
    {"tong", "统", "OnClickTong", "士兵数", 1, kDragon},
    {"su", "速", "OnClickSu", "速度", 3, kTiger},
    {"gong", "攻", "OnClickGong", "攻击", 5, kBird},
    {"shou", "守", "OnClickShou", "防御", 7, kTortoise},
};

/// A bonus for every general of a profession. Its level is the held count of the item of its name.
class Speciality {
public:
    /// The first three are the basic ones.
    enum class Kind { Attack, Defence, Troops, Speed, Leader, Own };

    Speciality(std::string pro, Kind kind) : pro_(std::move(pro)), kind_(kind) {}

    /// Empty for the own speciality of an unknown profession.
    std::string Name() const;
    /// "无" beyond the top level.
    std::string GetZhuanjingXiaoguoByZhuanjingNameAndLv(int level) const;
    /// The price is in honour.
    Cost CostFrom(int level) const;

private:
    bool IsBasic() const { return kind_ <= Kind::Troops; }
    int GetZhuanjingNumByProNameAndLv(int level) const;
    int GetZJNeedRongyuByProNamAndLv(int level) const;

    std::string pro_;
    Kind kind_;
};

/// The material, and the gold, of the exclusive item's step from a level.
Material ExclusiveItemMaterial(int zhuanshulv, std::string_view pro);
int LvupzhuanshuNeedGold(int zhuanshulv);

}  // namespace kw::generals
