/*
 * Turns the player's '_' record into numbers, texts and fragment records, and answers questions
 * about chapters and fragments from them. The fields are read by position, each run starting where
 * the last one ended, so a member put into the middle of a run shifts the rest of it.
 */
#include "core/records/userziyuan.h"

#include "base/lookup.h"

namespace kw::core {
namespace {

struct Need {
    std::string_view ur;
    int fragments;
};
constexpr std::array kFragmentsNeeded{Need{"SSR", 50}, Need{"SR", 40}, Need{"R", 30}, Need{"N", 25}};

// Entry 0 is for part 1. Chapter 3 of part 2 is 7 + 3 = 10 in the count through all parts.
constexpr std::array kChaptersBeforePart{0, 7, 12, 18, 21, 24};

}  // namespace

Suipian::Suipian(std::string_view info) {
    Fields(info, ',').ReadFrom(0, wujiangid, name, ur, num, skillpoint);
    // `ur` has to be read first, as it is the key here: "SR" gives 40.
    if (const Need* need = FindRow(kFragmentsNeeded, &Need::ur, ur)) neednum = need->fragments;
}

void Suipian::Init() { *this = Suipian("1,刘备,SR,30,0"); }

Userziyuan::Userziyuan(std::string_view info) {
    const Fields fields(info, '_');
    fields.ReadFrom(0, hunshi, baoshi, gold);
    fields.ReadFrom(3, longling, longlinz, longlind, fengyug, fengyuz, fengyud);
    fields.ReadFrom(9, huzhaog, huzhaoz, huzhaod, guikeg, guikez, guiked);
    fields.ReadFrom(15, junliang, pianIndex, zhangjieIndex, jiangyin, bingfu, minxin);
    fields.ReadFrom(21, jianghunIndex, qinglongIndex, baihuIndex, zhuqueIndex, xuanwuIndex);
    fields.ReadFrom(26, dianjiang, zhudi, shoubei, zznum, jknum, zsnum, lv, lvexp, lastshouchengtime);
    fields.ReadFrom(35, rongyu, qinglongxin, baihuxin, zhuquexin, xuanwuxin);
    suipians = ReadRecords<Suipian>(fields.View(40), '|');
    shoubei2 = fields.Text(41);
    // A shorter record ends here, and the last three texts and the registration date keep their
    // defaults.
    if (!fields.Has(42)) return;

    fields.ReadFrom(42, xuyuan1, xuyuan2, paiqian);
    const Fields date = fields.Cut(45, '.');
    registertime = DateTime::FromDate(date.Int(0), date.Int(1), date.Int(2));
}

int Userziyuan::GetZhangjieIndex(int part, int chapter) {
    const int* before = ElementAt(kChaptersBeforePart, part - 1);
    return before ? *before + chapter : 0;
}

int Userziyuan::GetSuipianNumByWjid(int wujiangid) const {
    const auto fragments = FindRecord(suipians, &Suipian::wujiangid, wujiangid);
    return fragments ? fragments->num : 0;
}

// A record whose count is 0 still counts as held.
bool Userziyuan::IsHasThisSuipian(std::string_view name) const {
    return FindRow(suipians, &Suipian::name, name) != nullptr;
}

}  // namespace kw::core
