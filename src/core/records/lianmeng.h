#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "core/records/lianmeng_member.h"

namespace kw::core {

/// An alliance (lianmeng), from a text of 24 positions separated by '_'.
/// The player is known in it by `lordName`, the name of his protagonist general; pass "" when he has none.
struct Lianmeng {
    Lianmeng() = default;
    explicit Lianmeng(std::string_view text);

    /// The leader, or null.
    std::shared_ptr<LianmengMember> Getmengzhu() const;
    /// The player's office; empty when he is not among the members.
    std::string Getzhiwu(std::string_view lordName) const;
    bool IsMengzhu(std::string_view lordName) const;
    /// The player's daily share of the city resource "yh", "jh", "jb" or "lc".
    int Getchengchiziyuannum(std::string_view type, std::string_view lordName) const;
    /// The grade code that colours the tier; empty for a tier without a colour.
    std::string_view TierGrade() const;

    std::string id;
    std::string name;
    int lv = 0;
    int gongxun = 0;
    int gold = 0;
    int shangjin = 0;
    int meirishouru = 0;
    int power = 0;
    int shiqi = 0;
    Records<LianmengMember> members;
    /// Join requests, each "level.name.player id".
    std::vector<std::string> request;
    /// Only their id, name, shiqi and shangjin are filled.
    Records<Lianmeng> enemys;
    int xuanzhannum = 0;
    int judianlevel = 0;
    int shengwang = 0;
    int bosstime = 0;
    int judiantime = 0;
    std::string judianid;
    int tiaozhanbossnum = 0;
    int chengchilevel = 0;
    int mryh = 0;
    int mrjh = 0;
    int mrjb = 0;
    int mrlc = 0;
    std::string duanwei;
    int point = 0;
};

}  // namespace kw::core
