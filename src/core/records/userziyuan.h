#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/date_time.h"

namespace kw::core {

/// The fragments (suipian) held for one general: "id,name,grade,count,skill points".
struct Suipian {
    Suipian() = default;
    explicit Suipian(std::string_view info);
    /// Fills in a sample record.
    void Init();

    int wujiangid = 0;
    std::string name, ur;
    int num = 0, skillpoint = 0;
    /// How many make the general; 0 for a grade that cannot be made.
    int neednum = 0;
};

/// The player's resources (ziyuan) and progress.
struct Userziyuan {
    Userziyuan() = default;
    explicit Userziyuan(std::string_view info);

    int hunshi = 0, baoshi = 0, gold = 0;
    /// Awakening materials, each in its high, middle and low grade.
    int longling = 0, longlinz = 0, longlind = 0;
    int fengyug = 0, fengyuz = 0, fengyud = 0;
    int huzhaog = 0, huzhaoz = 0, huzhaod = 0;
    int guikeg = 0, guikez = 0, guiked = 0;
    int junliang = 0, pianIndex = 0, zhangjieIndex = 0, jiangyin = 0, bingfu = 0, minxin = 0;
    /// The highest open stage, from 0, of the soul relics and of the four shrines.
    int jianghunIndex = 0, qinglongIndex = 0, baihuIndex = 0, zhuqueIndex = 0, xuanwuIndex = 0;
    int dianjiang = 0, zhudi = 0;
    std::string shoubei, shoubei2;
    /// The people who farm, mine gold and mine gems.
    int zznum = 0, jknum = 0, zsnum = 0;
    int lv = 0, lvexp = 0;
    std::int64_t lastshouchengtime = 0;
    int rongyu = 0, qinglongxin = 0, baihuxin = 0, zhuquexin = 0, xuanwuxin = 0;
    Records<Suipian> suipians;
    std::string xuyuan1, xuyuan2, paiqian;
    DateTime registertime;

    /// The chapter's number counted through all story parts; 0 for an unknown part.
    int GetZhangjieIndex() const { return GetZhangjieIndex(pianIndex, zhangjieIndex); }
    static int GetZhangjieIndex(int part, int chapter);

    int GetSuipianNumByWjid(int wujiangid) const;
    bool IsHasThisSuipian(std::string_view name) const;
};

}  // namespace kw::core
