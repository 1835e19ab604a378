/*
 * Chooses what a buff's icon shows and folds repeated buffs into stacks. A table maps buff types
 * and icon names to one character and an influence, and LookOf falls back step by step when a type
 * is not in it. UpdateShow hands that look to the square together with the server's icon name, and
 * puts the stack's count in the corner.
 */
#include "battle/playback/field/buff_icon.h"

#include "base/lookup.h"
#include "base/text.h"

namespace kw::battle {
namespace {

using enum ui::picture::Influence;

struct Look {
    std::string_view character;
    ui::picture::Influence influence;
    /// Buff types and icon names, separated by ','.
    std::string_view keys;
};

// The first row that holds a key wins, so a key belongs in one row only.
constexpr Look kLooks[] = {
    {"攻", kHelpful, "str,sstr,zuiwo,strsp,longqi,juesi,xiliang,jibian,xiaoji,shelie,yunchou,danqi,yzyy,zhanyi"},
    {"攻", kHarmful, "destr,desstr"},
    {"防", kHelpful, "def,sdef,defwz,shenwei,huchi,dedmg,dedmg2"},
    {"防", kHarmful, "dedef,desdef"},
    {"速", kHelpful, "spd,sspd,spdlw"},
    {"速", kHarmful, "despd,dehuchispd"},
    {"暴", kHelpful, "crt,crtsp,zhiming,yongguan,crtd,biyue"},
    {"暴", kHarmful, "decrt,decrtd"},
    {"命", kHelpful, "hit"},
    {"盲", kHarmful, "dehit"},
    {"抗", kHelpful, "resist"},
    {"抗", kHarmful, "deresist"},
    {"伤", kHelpful, "dmg,pangudmg,sdmg,jianxiong"},
    {"伤", kHarmful, "getdmg,getaoedmg,getdantidmg"},
    {"盾", kHelpful, "dun,dun1,hujiadun,bawang,shipo"},
    {"护", kHelpful, "huwei,jiuzhu,tongxin,jiezhong"},
    {"生", kHelpful, "fuhuo,zaiqi,bugan,taiping,niepan,douzhi,援军"},
    {"免", kHelpful, "wudi,mianyi,免疫,dishi,mianyinoup,mianyiderest"},
    {"反", kHelpful, "fanji,qiangzhen,xuanwufantan"},
    {"禁", kHarmful, "derest,derest2,noup,pohuwei,pohuwei2"},
    {"封", kHarmful, "fengyin,chenmo,沉默,重创"},
    {"晕", kHarmful, "xuanyun"},
    {"眠", kHarmful, "shuimian"},
    {"乱", kHarmful, "hunluan,hunluan2"},
    {"嘲", kHarmful, "chaofeng"},
    {"灼", kHarmful, "灼烧"},
    {"溃", kHarmful, "溃逃"},
};

// Keys are compared whole: "spd" does not match the entry "despd".
const Look* FindLook(std::string_view key) {
    const auto* look = std::ranges::find_if(kLooks, [&](const Look& row) { return IsIn(key, Fields(row.keys, ',')); });
    return look == std::end(kLooks) ? nullptr : look;
}

// In UTF-8 a Latin letter takes one byte and a Chinese character several.
bool StartsInChinese(std::string_view text) { return FirstCharacter(text).size() > 1; }

/// What stands in for the server's picture of a buff. It names most in pinyin, and a square has room for one
/// Chinese character.
Look LookOf(const core::Buff& buff) {
    // The type outranks the icon: type "str" with icon "def" shows 攻. An unknown Latin type with
    // icon "spd" gets as far as the last lookup and shows 速. A look may hold a view of the buff's
    // own text, so it must not outlive the buff.
    if (const Look* look = FindLook(buff.type)) return *look;
    if (StartsInChinese(buff.icon)) return {buff.icon, kNeutral, {}};
    if (StartsInChinese(buff.type)) return {buff.type, kNeutral, {}};
    const Look* look = FindLook(buff.icon);
    return look ? *look : Look{"计", kNeutral, {}};
}

}  // namespace

// Counting starts at 1 whatever `num` came in, and a stack keeps the other values of its first
// buff. Types str, def, str give str with 2 and def with 1.
std::vector<core::Buff> Stacked(const std::vector<core::Buff>& buffs) {
    std::vector<core::Buff> stacks;
    for (const core::Buff& buff : buffs) {
        if (core::Buff* stack = FindRow(stacks, &core::Buff::type, buff.type)) {
            ++stack->num;
        } else {
            stacks.emplace_back(buff).num = 1;
        }
    }
    return stacks;
}

BuffIcon::BuffIcon(std::string name)
    : Widget(std::move(name)), count_(Add<ui::Label>("count", ui::kSmall).Bold().Accent().Outlined().OwnPanel()) {
    count_.At(ui::Anchor::TopRight, 5, -8);
}

void BuffIcon::UpdateShow(const core::Buff& buff) {
    const Look look = LookOf(buff);
    // A lasting buff passes 0 instead of its turns.
    BuffSquare::UpdateShow(buff.icon, look.character, look.influence, buff.IsLasting() ? 0 : buff.time);
    count_.SetText(buff.num > 1 ? std::to_string(buff.num) : "");
}

}  // namespace kw::battle
