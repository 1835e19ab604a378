/*
 * Works out the effects and costs of beast branches, specialities and the exclusive item from
 * constant tables. A level picks a row, band or tier, which gives a material's grade and count,
 * and the beast or profession completes its name. Callers pass the level that is being left, so a
 * cost is that of the next step. Past the end, the branch table gives an empty cost, while bands
 * and tiers fall back on their last entry.
 */
#include "generals/awakening/growth_costs.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"

namespace kw::generals {
namespace {

/// The grades of a beast's materials.
enum Grade { kLow = 1, kMiddle, kHigh, kHeart, kSoul };

/// By the level that a branch leaves.
struct BranchStep {
    Grade lesserGrade;
    int need, gold;
};
// Row 0 is the step from level 0 to 1 and row 9 the step to the top level, so `kTopBranchLevel`
// must match the number of rows.
constexpr BranchStep kBranchSteps[] = {
    {kLow, 5, 1000},   {kLow, 7, 4000},    {kLow, 9, 7000},    {kMiddle, 5, 10000}, {kMiddle, 7, 40000},
    {kHigh, 1, 70000}, {kHigh, 3, 100000}, {kHigh, 5, 190000}, {kHeart, 1, 280000}, {kHeart, 5, 370000},
};

struct School {
    std::string_view pro, ownSpeciality;
    const Beast &first, &second;
};
constexpr School kSchools[] = {
    {"剑", "正面交锋", kDragon, kBird},   {"枪", "背水一战", kTortoise, kTiger}, {"骑", "集团冲锋", kTiger, kDragon},
    {"弓", "先发制人", kBird, kTortoise}, {"策", "运筹帷幄", kBird, kDragon},
};

/// In the order of Speciality::Kind.
struct SpecialityWords {
    std::string_view name, effect, unit;
};
constexpr SpecialityWords kWords[] = {
    {"职进攻", "职攻击提升", "％"}, {"职守备", "职防御提升", "％"}, {"职统帅", "职士兵提升", "％"},
    {"职迅捷", "职速度提升", "％"}, {"职领袖", "职攻击提升", "％"}, {"", "职暴击伤害增加", "%"},
};
constexpr std::array kLeaderBonuses{0, 5, 6, 7, 8, 9, 11, 13, 15, 17, 20};
constexpr std::array kOwnBonuses{0, 5, 7, 9, 11, 13, 16, 19, 22, 25, 30};

/// The levels up to `last` ask for slope × level + offset of a grade; the last band has no end.
struct Band {
    int last;
    Grade grade;
    int slope, offset;
    /// Set where none of the second material is needed: the grade that stands in its place.
    int idleGrade = 0;
};
// The offsets restart the count where the grade changes: level 3 needs 2 × 3 + 3 = 9 low, level 4
// needs 5 × 4 - 15 = 5 middle.
constexpr Band kBasicBands[] = {
    {3, kLow, 2, 3, kLow}, {6, kMiddle, 5, -15}, {10, kHigh, 10, -60}, {14, kHeart, 10, -100}, {20, kSoul, 2, -25}};
constexpr Band kAdvancedBands[] = {
    {0, kHeart, 0, 1, kHigh}, {3, kHigh, 10, 10}, {6, kHeart, 10, -10}, {10, kSoul, 5, -25}};

// The search stops short of the last band, so that one is returned when no other fits. `bands`
// must not be empty.
const Band& BandOf(std::span<const Band> bands, int level) {
    return *std::find_if(bands.begin(), bands.end() - 1, [level](const Band& band) { return level <= band.last; });
}

/// Ten levels of the exclusive item. Gold is goldSlope × level + goldOffset.
struct ItemTier {
    std::string_view material, grade;
    int goldSlope, goldOffset;
    std::array<int, 10> counts;
};
// The last row serves level 40 and up, with no gold and zero counts. A name that ends in an
// asterisk gets the profession after it.
constexpr ItemTier kItemTiers[] = {
    {"将魄", "SR", 10000, 10000, {10, 10, 10, 10, 15, 20, 20, 25, 30, 50}},
    {"王魄", "SSR", 15000, -30000, {10, 10, 15, 15, 20, 25, 25, 30, 40, 50}},
    {"帝魄*", "SP", 20000, -130000, {10, 20, 20, 20, 30, 30, 40, 40, 40, 50}},
    {"帝魄*", "SP", 25000, -280000, {50, 50, 50, 60, 70, 80, 90, 120, 180, 300}},
    {"帝魄*", "SP", 0, 0, {}},
};

const ItemTier& TierOf(int level) { return kItemTiers[std::clamp<int>(level / 10, 0, std::ssize(kItemTiers) - 1)]; }

}  // namespace

int BeastBranch::Level(std::string_view juexinginfo) const {
    const Fields fields(juexinginfo, '=');
    return fields.Has(field) ? TryParseInt(fields.View(field)).value_or(0) : 0;
}

std::string BeastBranch::Effect(int level) const {
    if (code == "su") return fmt::format("将领{}提升{}", stat, level);
    // One percent a level up to 5, then two: level 5 gives 5, level 6 gives 7, level 10 gives 15.
    return fmt::format("将领{}提升{}%", stat, level < 6 ? level : 2 * level - 5);
}

// Asks for twice as many of the lesser grade as of the next one up: level 3 needs 10 middle, 5
// high and 10000 gold.
Cost BeastBranch::CostFrom(int level) const {
    const BranchStep* step = ElementAt(kBranchSteps, level);
    if (!step) return {};
    const Material lesser{beast.MaterialName(step->lesserGrade), 2 * step->need};
    const Material finer{beast.MaterialName(step->lesserGrade + 1), step->need};
    return {{lesser, finer}, step->gold};
}

std::string Speciality::Name() const {
    if (kind_ != Kind::Own) return pro_ + std::string(kWords[static_cast<int>(kind_)].name);
    const School* school = FindRow(kSchools, &School::pro, pro_);
    return school ? std::string(school->ownSpeciality) : "";
}

std::string Speciality::GetZhuanjingXiaoguoByZhuanjingNameAndLv(int level) const {
    if (level > (IsBasic() ? 20 : 10)) return "无";
    const SpecialityWords& words = kWords[static_cast<int>(kind_)];
    return fmt::format("所有{}{}{}{}", pro_, words.effect, GetZhuanjingNumByProNameAndLv(level), words.unit);
}

Cost Speciality::CostFrom(int level) const {
    Cost cost{.materials = {}, .price = GetZJNeedRongyuByProNamAndLv(level)};
    const School* school = FindRow(kSchools, &School::pro, pro_);
    // An unknown profession leaves both materials nameless but keeps the price.
    if (!school) return cost;
    const Band& band = IsBasic() ? BandOf(kBasicBands, level) : BandOf(kAdvancedBands, level);
    const int count = band.slope * level + band.offset;
    cost.materials[0] = {school->first.MaterialName(band.grade), count};
    // An idle place keeps its name with a count of 0, so it is still shown: basic level 2 needs 7
    // low of the first beast and 0 of the second.
    cost.materials[1] = band.idleGrade ? Material{school->second.MaterialName(band.idleGrade), 0}
                                       : Material{school->second.MaterialName(band.grade), count};
    return cost;
}

int Speciality::GetZhuanjingNumByProNameAndLv(int level) const {
    if (kind_ == Kind::Leader) return ElementOr(kLeaderBonuses, level);
    // The kinds without a table gain one percent a level, so the level is the bonus.
    return kind_ == Kind::Own ? ElementOr(kOwnBonuses, level) : level;
}

int Speciality::GetZJNeedRongyuByProNamAndLv(int level) const {
    // Tested before `IsBasic`, which is true of Attack as well. At level 4 Attack costs 70, the
    // other basic kinds 45 and the advanced ones 185.
    if (kind_ == Kind::Attack) return 15 * level + 10;
    return IsBasic() ? 10 * level + 5 : 40 * level + 25;
}

// The tens of the level choose the tier and the units the count: at level 25, profession 剑 needs
// 30 of "帝魄*剑".
Material ExclusiveItemMaterial(int zhuanshulv, std::string_view pro) {
    const ItemTier& tier = TierOf(zhuanshulv);
    const std::string_view ending = tier.material.ends_with('*') ? pro : "";
    return {fmt::format("{}{}", tier.material, ending), ElementOr(tier.counts, zhuanshulv % 10), tier.grade};
}

// Level 25 costs 20000 × 25 - 130000 = 370000.
int LvupzhuanshuNeedGold(int zhuanshulv) {
    const ItemTier& tier = TierOf(zhuanshulv);
    return tier.goldSlope * zhuanshulv + tier.goldOffset;
}

}  // namespace kw::generals
