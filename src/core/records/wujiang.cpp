/*
 * Builds generals from a full '_' record, from a name card, or from just a name. The full record
 * and the name card share `ReadRequired`, but only the full record goes on to the soul ids and the
 * optional tail. A name card carries its souls as texts and they are built at once, whereas the
 * full record gives only their ids and leaves `jianghunlist` null.
 */
#include "core/records/wujiang.h"

#include "base/fields.h"
#include "base/log.h"
#include "base/lookup.h"
#include "core/records/jianghun.h"

namespace kw::core {
namespace {

constexpr int kFirstSlotField = 18;

struct RewardGrade {
    std::string_view name, ur;
};
constexpr std::array kRewardGrades{RewardGrade{"金魂x50", "SSR"}, RewardGrade{"原魂x50", "SP"},
                                   RewardGrade{"残魂x5", "SR"}};

}  // namespace

Wujiang::Wujiang(std::string_view info) {
    const Fields fields(info, '_');
    ReadRequired(fields);
    // Fields 18 to 23 hold the slots, in the gap that `ReadRequired` leaves between the skills and
    // the soul bonuses.
    for (int slot = 0; slot < kSoulSlots; ++slot) jianghunids[slot] = fields.View(kFirstSlotField + slot);
    ReadOptional(fields);
}

Wujiang Wujiang::Figure(std::string_view name, bool isfan) {
    Wujiang figure;
    figure.name = name;
    figure.isfan = isfan;
    return figure;
}

Wujiang Wujiang::RewardCard(std::string_view name) {
    Wujiang card = Figure(name);
    // Only the listed rewards get a grade: "残魂x5" becomes "SR", and another name keeps an empty
    // `ur`.
    if (const auto* grade = FindRow(kRewardGrades, &RewardGrade::name, name)) card.ur = grade->ur;
    return card;
}

Wujiang Wujiang::FromNameCard(std::string_view info) {
    LogDebug("{}", info);
    const Fields parts(info, ':');
    Wujiang general;
    general.ReadRequired(parts.Cut(0, '_'));
    for (int slot = 0; slot < kSoulSlots; ++slot) {
        // Piece 0 is the general's record, so slot 0 is piece 1 and slot 5 is piece 6. An empty
        // piece leaves the slot null.
        const std::string_view soul = parts.View(slot + 1);
        if (!soul.empty()) general.jianghunlist[slot] = std::make_shared<Jianghun>(soul);
    }
    return general;
}

void Wujiang::Init() {
    skill1 = "挥砍=1=++对一名敌人造成伤害+0+伤害100%++伤害100%";
    skill2 = "坚阵=1=++提高自身的防御+3+防御提高20%++防御提高20%";
    skill3 = "横扫=1=++对全体敌人造成伤害+4+伤害60%++伤害60%";
    skillsp = "仁德=1=++每回合恢复兵力+0+恢复5%++恢复5%";
    jianghun = "应龙";
}

void Wujiang::ReadRequired(const Fields& fields) {
    fields.ReadFrom(0, id, name, level, star, exp, isJuexing);
    fields.ReadFrom(6, str, def, hp, spd, crt, crtd, hit, resist);
    fields.ReadFrom(14, skill1, skill2, skill3, skillsp);
    fields.ReadFrom(24, jhstr, jhdef, jhhp, jhspd, jhcrt, jhcrtd, jhhit, jhresist);
    fields.ReadFrom(32, jianghun, juexinginfo, ur, islocked, wujiangid, pro, zhenying, zhandouli);
}

void Wujiang::ReadOptional(const Fields& fields) {
    // The first four groups are left out when cut short; the later ones must be whole once they have begun.
    if (fields.Has(40)) fields.ReadFrom(40, ischangyong);
    if (fields.Has(41)) fields.ReadFrom(41, gaojuelv);
    // The test is on the group's last field, so a record that ends at 42 sets neither of the two.
    if (fields.Has(43)) fields.ReadFrom(42, wuqiid, fangjuid);
    if (fields.Has(47)) fields.ReadFrom(44, pjstr, pjdef, pjhp, pjspd);
    if (fields.Has(48)) {
        fields.ReadFrom(48, pvpstr, pvpdef, pvphp, pvpspd, pvpcrt, pvpcrtd, pvphit, pvpresist, pvpjianghun);
    }
    if (fields.Has(57)) fields.ReadFrom(57, isnew, njuexinglv, zhujiangji, fujiangji);
    if (fields.Has(61)) {
        fields.ReadFrom(61, haoganlv, haoganexp, yxz1num, yxz2num, yxz3num, jiban, icon);
        fields.ReadFrom(68, yxz1numnew, yxz2numnew, yxz3numnew);
    }
}

}  // namespace kw::core
