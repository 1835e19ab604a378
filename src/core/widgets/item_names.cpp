/*
 * Decides the text and the grade under which an item's name appears in labels, reward cells and
 * the bag. Each place has its own caption function, because they differ in how much of the name
 * they show and which tables they trust first. Names in four parts, blanks and effects are worked
 * out from their form or tier; other names are sought in the tables above. A name found nowhere is
 * shown with an empty grade.
 */
#include "core/widgets/item_names.h"

#include <span>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/records/jianghun.h"
#include "core/records/soul_tables.h"
#include "core/state/effect_catalogue.h"

namespace kw::core {
namespace {

// The '*' belongs to the prefix, so that removing it leaves the bare effect: "原胚*神射" becomes "神射".
constexpr std::string_view kBlankPrefix = "原胚*";

/// A value and the names, separated by ',', that have it.
struct Named {
    // The value is what a search returns: a grade, a short form or a whole description, depending
    // on the table.
    std::string_view value, names;
};

constexpr Named kRanks[] = {{"SP", "帝"}, {"SSR", "王"}, {"SR", "侯"}, {"R", "将"}, {"N", "兵"}};

constexpr Named kShortAttributes[] = {{"百攻", "攻击加成"}, {"百兵", "兵力加成"}, {"百防", "防御加成"},
                                      {"暴伤", "暴击伤害"}, {"谋中", "谋略命中"}, {"谋抗", "谋略抵抗"}};

constexpr Named kDrillBooks[] = {
    {"N", "剑术*初,枪术*初,骑术*初,弓术*初,策略*初"},
    {"R", "剑术*中,枪术*中,骑术*中,弓术*中,策略*中"},
    {"SR", "剑术*专,枪术*专,骑术*专,弓术*专,策略*专,剑术*高,枪术*高,骑术*高,弓术*高,策略*高"},
    {"SSR", "步战法*初,枪战法*初,马战法*初,弓战法*初,兵法*初,步战法*中,枪战法*中,马战法*中,弓战法*中,兵法*中"},
    {"SP", "步战法*高,枪战法*高,马战法*高,弓战法*高,兵法*高,步战法*专,枪战法*专,马战法*专,弓战法*专,兵法*专"},
};

/// Graded alike in labels and in reward cells.
constexpr Named kCommonItems[] = {
    {"SR", "高级龙鳞,高级龟壳,高级虎爪,高级凤羽,龙鳞*高级,龟壳*高级,虎爪*高级,凤羽*高级"},
    {"R", "中级龙鳞,中级龟壳,中级虎爪,中级凤羽,龙鳞*中级,龟壳*中级,虎爪*中级,凤羽*中级"},
    {"N", "低级龙鳞,低级龟壳,低级虎爪,低级凤羽,龙鳞*低级,龟壳*低级,虎爪*低级,凤羽*低级"},
    {"SSR", "青龙之心,白虎之心,朱雀之心,玄武之心,青龙之魂,白虎之魂,朱雀之魂,玄武之魂,金魂,王魄,随机橙将"},
    {"R", "驻地卷,5星将魂"},
    {"N", "兵符"},
    {"SR", "粮草,将印,点将卷,封印卷,残魂,将魄,将印*群,将印*魏,将印*蜀,将印*吴,6星将魂"},
    {"SP", "百炼校尉,原魂,原魄,王魂,劫魂,魂点,帝魄,帝魄*剑,帝魄*枪,帝魄*骑,帝魄*策,帝魄*弓"},
    {"SP", "帅印*普通,帅印*特殊,帅印*银,神射,战吼,镇守,统帅,霸者"},
};

constexpr Named kLabelItems[] = {{"SR", "银碎片,银碎"}, {"SSR", "金碎片,金碎"}};

constexpr Named kRewardItems[] = {{"SP", "许愿变更"}, {"SSR", "青龙偃月刀图纸,方天画戟图纸,青缸剑图纸"}};

/// Graded alike in reward cells and in the bag.
constexpr Named kMaterials[] = {{"SR", "玄铁,乌木,花纹钢,精金,刚玉,天蚕丝"}, {"R", "精铁,橡木,皮革"}};

constexpr Named kBagItems[] = {{"SR", "将魄,大宛马,汗血马,封印卷"},
                               {"SSR", "王魄,的卢,绝影"},
                               {"SP", "帅印*普通,帅印*特殊,帅印*银,虎符,王魂点"},
                               {"R", "黄鬃马"}};

// Here the long text is the value, and the short caption after it is the name to search for.
constexpr Named kDescriptions[] = {
    {"可以在魂点商店使用的货币，也可作为提升特效星级的材料", "魂点"},
    {"可以在将魂商店换取稀有将魂", "原魂"},
    {"可以在将魂商店换取带特殊特效的五号位将魂", "原魄"},
    {"许愿卡池变更次数加1", "许愿"},
    {"可以兑换指定拥有碎片角色的碎片", "金碎"},
    {"可以兑换有传记的将领的碎片", "银碎"},
    {"培养升级里使用可以随机提升武将1，2，3谋略其中之一的等级", "百炼"},
    {"可以在将魂商店换取稀有特效的将魂", "王魂"},
    {"一号位将魂特效的封印卷，赋予后满星效果：攻击+8%，暴击伤害+20%", "神射"},
    {"一号位将魂特效的封印卷，赋予后满星效果：攻击+7%，兵力+7%，单体攻击后驱散目标1个强化状态", "战吼"},
    {"三号位将魂特效的封印卷，赋予后满星效果：防御+12%，剑枪骑佩戴生效，受到伤害减少20%，冷却2回合", "镇守"},
    {"五号位将魂特效的封印卷，赋予后满星效果：兵力+20%，免疫无法获得强化和无法护卫效果，且佩戴者护卫效果无法被驱散",
     "统帅"},
    {"五号位将魂特效的封印卷，赋予后满星效果：攻击防御兵力+8%，免疫攻击降低和禁疗效果", "霸者"},
    {"可自选一个自己已有的ssr将领50碎片", "帅印"},
    {"记载着宝藏的地点，可在探索地图中使用", "藏宝图"},
};

/// The value of the name in the first table that has it.
std::string_view Lookup(std::string_view name, std::initializer_list<std::span<const Named>> tables,
                        std::string_view otherwise = "") {
    // Tables and rows are tried in the order given, so a name listed twice takes the value of its
    // first place.
    for (const auto table : tables) {
        for (const Named& row : table) {
            // The substring test spares splitting rows that can't match. It isn't enough alone:
            // "将印" occurs within "将印*群" but is no name of that row.
            if (Contains(row.names, name) && IsIn(name, Fields(row.names, ','))) return row.value;
        }
    }
    // The view may be the caller's own `otherwise`, which must therefore outlive the result.
    return otherwise;
}

// The third part is shortened and the fourth gives the grade: "a*b*攻击加成*王" becomes "a*b*百攻" of
// grade SSR, or "b*百攻" without the kind. An attribute with no short form stays as it is, and an
// unknown rank gives an empty grade.
ItemCaption FourPartCaption(std::string_view name, bool withKind) {
    const Fields parts(name, '*');
    const std::string text =
        fmt::format("{}*{}", parts.View(1), Lookup(parts.View(2), {kShortAttributes}, parts.View(2)));
    return {withKind ? fmt::format("{}*{}", parts.View(0), text) : text, Lookup(parts.View(3), {kRanks})};
}

/// An effect's blank, or the effect itself. Only the bare name of a first-tier effect is of the lower grade.
ItemCaption BlankCaption(std::string_view name) {
    const std::string effect = ReplaceAll(name, kBlankPrefix, "");
    return {effect, IsIn(effect, jhtexiao1) ? "SSR" : "SP"};
}

}  // namespace

ItemCaption LabelCaption(std::string_view name, const EffectCatalogue& effects) {
    if (IsFourPartName(name)) return FourPartCaption(name, true);
    // The label keeps the full name with its prefix and takes just the grade from the effect.
    if (IsBlank(name)) return {std::string(name), BlankCaption(name).grade};
    // Merely the fallback for the search below: a name that the tables list keeps the grade they
    // give.
    const std::string_view asEffect = !effects.isTexiao(name) ? "" : IsTexiao1(name) ? "SSR" : "SP";
    return {std::string(name), Lookup(name, {kCommonItems, kLabelItems, kDrillBooks}, asEffect)};
}

ItemCaption RewardCaption(std::string_view name, const EffectCatalogue& effects) {
    if (IsFourPartName(name)) return FourPartCaption(name, true);
    // Effects are settled before the tables here, the reverse of LabelCaption, and a blank's
    // prefix is dropped from the text.
    if (effects.isTexiao(name)) return BlankCaption(name);
    return {std::string(name), Lookup(name, {kMaterials, kRewardItems, kCommonItems, kDrillBooks})};
}

// The steps build on each other: a four-part name loses its kind, an effect its level mark, a
// blank its prefix. The grade is settled last, from the full name.
ItemCaption BagCaption(std::string_view name, const EffectCatalogue& effects) {
    ItemCaption caption = IsFourPartName(name) ? FourPartCaption(name, false) : ItemCaption{std::string(name)};
    if (effects.isTexiao(name)) caption = LabelCaption(WithoutEffectLevel(caption.text), effects);
    if (IsBlank(caption.text)) caption = BlankCaption(caption.text);
    // The bag's tables overrule the grade found so far, which stays when they don't list the name.
    // Each 帝魄 is SP whatever follows the '*', so "帝魄*剑" needs no row.
    caption.grade = Before(name, '*') == "帝魄" ? "SP" : Lookup(name, {kBagItems, kMaterials}, caption.grade);
    return caption;
}

bool IsBlank(std::string_view name) { return Before(name, '*') == "原胚"; }

bool IsFourPartName(std::string_view name) { return Fields(name, '*').Count() == 4; }

// "W" tells the caller that the name is no drill book, as no row has that grade.
std::string_view DrillBookGrade(std::string_view name) { return Lookup(name, {kDrillBooks}, "W"); }

std::string_view RewardGrade(const Jianghun& soul) {
    constexpr int kMostStars = 6;
    // An SP soul needs six stars or the rarity 王 to be shown as SP; otherwise its ordinary colour
    // grade counts.
    return soul.IsSp() && (soul.star == kMostStars || soul.xiyoudu == "王") ? "SP" : soul.ColourGrade();
}

// "神射Lv3" becomes "神射". Marks are removed wherever they stand in the name.
std::string WithoutEffectLevel(std::string_view name) {
    std::string bare(name);
    for (const std::string_view mark : {"Lv1", "Lv2", "Lv3"}) bare = ReplaceAll(bare, mark, "");
    return bare;
}

int EffectLevelOf(std::string_view name) {
    // Fields splits at a single character, so the two-letter mark is first turned into one:
    // "神射Lv3" becomes "神射|3" and gives 3. A name with no mark, with two, or with no number after
    // it gives 0.
    const std::string marked = ReplaceAll(name, "Lv", "|");
    const Fields parts(marked, '|');
    return parts.Count() == 2 ? TryParseInt(parts.View(1)).value_or(0) : 0;
}

// Expects the short caption exactly as listed: "金碎" has a description, while "金碎片" gives an empty
// text.
std::string_view RewardDescription(std::string_view caption) { return Lookup(caption, {kDescriptions}); }

}  // namespace kw::core
