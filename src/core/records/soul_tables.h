#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kw::core {

/// A set of souls: wearing `pieces` souls of the type gives the bonus.
struct SoulSet {
    std::string_view type;
    int pieces = 0;
    std::string_view bonus;
};

/// Every set, in the order in which the bag sorts them.
inline constexpr auto jianghuninfos = std::to_array<SoulSet>({
    {"应龙", 4, "暴击伤害+40%"},
    {"白虎", 4, "速度+25%"},
    {"青龙", 2, "反击+15%"},
    {"朱雀", 2, "谋略抵抗+20%"},
    {"玄武", 2, "防御+15%"},
    {"伏羲", 2, "免疫+1回合"},
    {"女娲", 2, "我军护盾3回合（兵力15%）"},
    {"神农", 2, "治疗效果+10%"},
    {"祝融", 2, "谋略命中+20%"},
    {"盘古", 4, "攻击+35%"},
    {"贪狼", 4, "吸血+45%"},
    {"伏龙", 4, "防御+35%"},
    {"雏凤", 2, "兵力+15%"},
    {"幼麟", 2, "攻击+15%"},
    {"冢虎", 4, "追加回合+22%"},
    {"麒麟", 2, "暴击+12%"},
    {"七杀", 2, "行动条+4%（每损失7%兵力）"},
    {"破军", 4, "击退30%行动条几率+20%"},
    {"共工", 4, "眩晕几率+25%"},
    {"蚩尤", 2, "减少敌人最多4%兵力上限（伤害量30%）"},
});

/// The place of a set type in `jianghuninfos`; 0 for an unknown one.
int GetJianghunTypeNum(std::string_view type);
/// The pieces that a set needs ("2" or "4"), and its bonus; "" for an unknown type.
std::string Get2jiantao(std::string_view type);
std::string Get4jiantao(std::string_view type);

/// A kind of attribute that a soul can carry.
struct SoulAttributeKind {
    std::string_view name;
    /// The general's stat that it adds to.
    std::string_view stat;
    /// Written with a percent sign.
    bool percent = false;
};

inline constexpr auto kSoulAttributeKinds = std::to_array<SoulAttributeKind>({
    {"攻击", "str", false},
    {"攻击加成", "str", true},
    {"防御", "def", false},
    {"防御加成", "def", true},
    {"兵力", "hp", false},
    {"兵力加成", "hp", true},
    {"速度", "spd", false},
    {"暴击", "crt", true},
    {"暴击伤害", "crtd", true},
    {"谋略命中", "hit", true},
    {"谋略抵抗", "resist", true},
});

/// The special effects of the first tier.
inline constexpr auto jhtexiao1 = std::to_array<std::string_view>(
    {"会心", "强击", "进击", "整军", "破阵*初", "斩将*初", "神射*初", "缴械*初", "断粮*初", "奇袭*初", "勇烈*初",
     "坚守", "守备", "铁壁*初", "规避*初", "心眼*初", "远见*初", "守护*初", "鼓舞"});

/// Whether an effect, at any level or as a blank ("原胚*…"), is of the first tier.
bool IsTexiao1(std::string_view name);

}  // namespace kw::core
