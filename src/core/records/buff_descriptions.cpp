/*
 * Builds the sentence that explains a buff to the player. GetDesc tries three sources in order:
 * the buff's own description, the spirit levels for "zhanyi", and the table of types, whose text
 * is filled in with the buff's value. A type that none of them covers yields an empty string, so
 * callers must expect one.
 */
#include <fmt/format.h>

#include "base/lookup.h"
#include "core/records/buff.h"

namespace kw::core {
namespace {

/// What a type of buff does; {0} stands for the buff's value.
struct Description {
    // Both members are views, so a row must point at text that lives as long as the table, as
    // string literals do.
    std::string_view type;
    std::string_view text;
};

// Each text is a format string that is parsed only when a buff is described. A literal brace must
// therefore be doubled, or formatting throws at run time; '%' needs no escape. The placeholder
// carries its index so that a text can use the value twice: "biyue" with 30 shows 30% for both the
// critical rate and the damage dealt. Texts without {0} ignore the value, and other numbers in
// them, such as the 15% of "shensuan", are fixed wording that does not follow it.
constexpr Description kDescriptions[] = {
    {"str", "增加{0}%攻击"},
    {"sstr", "增加{0}%攻击"},
    {"zuiwo", "增加{0}%攻击"},
    {"strsp", "增加{0}%攻击"},
    {"longqi", "增加{0}%攻击"},
    {"juesi", "增加{0}%攻击"},
    {"xiliang", "增加{0}%攻击"},
    {"jibian", "增加{0}%攻击"},
    {"xiaoji", "增加{0}%攻击"},
    {"shelie", "增加{0}%攻击"},
    {"yunchou", "增加{0}%攻击"},
    {"danqi", "增加{0}%攻击且减免部分伤害"},
    {"shenwei", "增加{0}防御"},
    {"yzyy", "增加{0}攻击"},
    {"destr", "减少{0}%攻击"},
    {"desstr", "减少{0}%攻击"},
    {"def", "增加{0}%防御"},
    {"sdef", "增加{0}%防御"},
    {"defwz", "增加{0}%防御"},
    {"dedef", "减少{0}%防御"},
    {"desdef", "减少{0}%防御"},
    {"spd", "增加{0}速度"},
    {"sspd", "增加{0}速度"},
    {"spdlw", "增加{0}速度"},
    {"despd", "减少{0}速度"},
    {"dehuchispd", "减少{0}速度"},
    {"crt", "增加{0}%暴击率"},
    {"crtsp", "增加{0}%暴击率"},
    {"zhiming", "增加{0}%暴击率"},
    {"decrt", "减少{0}%暴击率"},
    {"yongguan", "增加{0}%暴击伤害"},
    {"crtd", "增加{0}%暴击伤害"},
    {"decrtd", "减少{0}%暴击伤害"},
    {"hit", "增加{0}%谋略命中"},
    {"dehit", "增加{0}%未击中概率"},
    {"resist", "增加{0}%谋略抵抗"},
    {"deresist", "减少{0}%谋略抵抗"},
    {"derest", "治疗量减少{0}%"},
    {"derest2", "治疗量减少{0}%"},
    {"huchi", "受到伤害减少{0}%"},
    {"getdmg", "受到伤害增加{0}%"},
    {"getaoedmg", "受到群体伤害增加{0}%"},
    {"getdantidmg", "受到单体伤害增加{0}%"},
    {"dmg", "造成伤害增加{0}%"},
    {"pangudmg", "造成伤害增加{0}%"},
    {"sdmg", "造成伤害增加{0}%"},
    {"dedmg", "受到伤害减少{0}%"},
    {"dedmg2", "受到伤害减少{0}%"},
    {"胡笳十八", "受到伤害减少{0}%"},
    {"援军", "下次行动前会回复{0}%士兵"},
    {"niepan", "被单体攻击后回复{0}士兵"},
    {"pangu", "累计了{0}点伤害，若累计达到最大士兵一定比例则立即行动"},
    {"shensuan", "每次暴击增加{0}%行动条，造成伤害时若目标没有增益则额外增加15%伤害"},
    {"miaoji", "友军行动前有{0}%几率获得1点谋略"},
    {"biyue", "暴击率增加{0}%造成伤害增加{0}%受到伤害减少30%"},
    {"fuhuo", "即将复活"},
    {"huwei", "替队友承担所有剑枪骑弓伤害"},
    {"zaiqi", "集齐四层标记死亡后立即复活并反扑"},
    {"bugan", "集齐四层标记死亡后立即复活"},
    {"nuqi", "受到伤害减少5%让方天画戟多一段伤害"},
    {"xinli", "让压制射击多一段伤害"},
    {"taiping", "再次行动时会复活"},
    {"dun", "吸收伤害的护盾"},
    {"dun1", "吸收伤害的护盾"},
    {"pohuwei", "无法替友军承担伤害"},
    {"pohuwei2", "无法替友军承担伤害无法反击(无法驱散)"},
    {"hunluan", "无法控制并会向友军攻击"},
    {"hunluan2", "无法控制并会向友军攻击(无法驱散)"},
    {"xuanyun", "无法行动"},
    {"shuimian", "无法行动,受到伤害会立刻解除"},
    {"chaofeng", "无法控制并强制攻击嘲讽目标"},
    {"jiangji", "使用谋略点后会被张辽攻击"},
    {"jiuzhu", "受到伤害后典韦会攻击伤害来源"},
    {"bawang", "免疫一次攻击的护盾"},
    {"shipo", "免疫一次行动控制的护盾"},
    {"tongxin", "会与所有其他带此状态的队友分摊伤害"},
    {"guixin", "无法被驱散天下归心状态"},
    {"wudi", "免疫行动控制与任何伤害"},
    {"mianyi", "免疫一切减益状态"},
    {"免疫", "免疫一切减益状态"},
    {"douzhi", "攻击前和被单体攻击后会回复20%士兵"},
    {"wuyan", "可以额外一段无言之策并几率抵档队友控制"},
    {"jianxiong", "每层增加25%伤害叠到四层触发反击"},
    {"noup", "无法接受增益效果"},
    {"fengyin", "谋略2和将魂4件套效果失效"},
    {"chenmo", "谋略3失效"},
    {"dishi", "不会死亡且免疫行动控制持续到回合结束"},
    {"qiangzhen", "反弹部分伤害"},
    {"mianyinoup", "免疫禁止强化效果"},
    {"qinglonghuixin", "攻击时直接击杀被眩晕的敌人"},
    {"qinglongxuanyun", "眩晕几率提升为100%"},
    {"qinglongbizhong", "眩晕效果无法被免疫和抵抗"},
    {"baihuhuixin", "攻击时直接击杀兵力上限最低的目标"},
    {"baihumiejue", "造成伤害时同时减少目标伤害量50%兵力上限"},
    {"zhuquehuixin", "攻击时直接击杀所有拥有灼烧状态的敌人"},
    {"zhuqueniepan", "被攻击时有35%几率反击"},
    {"zhuquezaidong", "回合结束时额外获得一个回合"},
    {"灼烧", "回合开始前减少5%的最大兵力"},
    {"xuanwuhuixin", "攻击时直接击杀所有拥有减疗状态的敌人"},
    {"xuanwufantan", "被攻击时反弹100%的伤害"},
    {"xuanwujinliao", "施加减疗状态的概率增至100%"},
    {"guilai", "归来状态"},
    {"fanji", "受到攻击后会立即反击"},
    {"无视", "无视护盾,不受兵力下降减伤影响，免疫反击反弹禁止强化"},
    {"破釜沉舟", "兵力越低伤害越高"},
    {"愈战愈勇", "回合结束时增加10%攻击"},
    {"势如破竹", "击杀目标后攻击提升100%并再次获得一个回合"},
    {"疑心计", "敌人使用谋略后谋略减2"},
    {"料敌先机", "造成伤害后清空行动条"},
    {"将计就计", "受到伤害后50%几率封印攻击来源三技能2回合，无法驱散"},
    {"落井下石", "回合结束后对敌军兵力最低的目标进行一次无法护卫和分摊的攻击且禁疗2回合，无法被驱散"},
    {"全军突击", "回合结束进行一次群体伤害，50%几率眩晕目标2回合"},
    {"神算鬼谋", "行动后所有敌军降低30%攻击防御和30速度并禁疗2回合"},
    {"神机妙算", "行动前驱散所有敌军的增益"},
    {"后发制人", "单个回合受到5次伤害会立即造成群体伤害"},
    {"诱敌深入", "每次受到伤害会叠加一层标记，回合开始前会根据标记数造成群体伤害"},
    {"暗杀计", "按上阵顺序秒杀目标冷却5回合"},
    {"溃逃", "持续减少兵力"},
    {"阵营", "攻防速提升"},
    {"mianyiderest", "免疫减疗效果"},
    {"jiezhong", "为兵力最低的友军分担部分伤害"},
};

/// The percentages that a level of fighting spirit (zhanyi) gives.
struct SpiritLevel {
    // The key of the row, matched against the buff's value.
    int level;
    int attack;
    int protection;
};

// The steps are uneven, so the percentages are listed and not computed: attack goes 5, 7, 9, 11,
// 15. The first row doubles as the fallback of DescribeSpirit and must stay the lowest level.
constexpr SpiritLevel kSpiritLevels[] = {{1, 5, 5}, {2, 7, 6}, {3, 9, 7}, {4, 11, 8}, {5, 15, 10}};

// Level 3 reads as 9% more attack and 7% less damage taken. A level without a row, such as 0 or 6,
// reads like level 1.
std::string DescribeSpirit(int level) {
    const SpiritLevel* found = FindRow(kSpiritLevels, &SpiritLevel::level, level);
    const SpiritLevel& spirit = found ? *found : kSpiritLevels[0];
    return fmt::format("攻击增加{}%，受到伤害减少{}%", spirit.attack, spirit.protection);
}

}  // namespace

std::string Buff::GetDesc() const {
    // Returned as it stands, without formatting, so braces in a buff's own description do no harm
    // and {0} is not replaced.
    if (!desc.empty()) return desc;
    // This type has no row in kDescriptions because its value is a level that selects two
    // percentages; without this branch it would read as nothing.
    if (type == "zhanyi") return DescribeSpirit(str);
    const Description* row = FindRow(kDescriptions, &Description::type, type);
    // The text is chosen at run time, so fmt cannot check it while compiling and needs
    // fmt::runtime. For type "def" with value 20 the result is "增加20%防御".
    return row ? fmt::format(fmt::runtime(row->text), str) : "";
}

}  // namespace kw::core
