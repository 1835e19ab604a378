/*
 * Reads an alliance from its '_' record and answers questions about offices, daily city shares and
 * the tier's colour. The constructor fills the member list, which the office queries search by
 * office or by name. The share query builds on them: it turns the player's office into a column of
 * a fixed table and the city level into a row.
 */
#include "core/records/lianmeng.h"

#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"

namespace kw::core {
namespace {

struct DailyShare {
    std::string_view type;
    int cityLevel, leader, deputy, member;
};

// A pair without a row yields 0, as "yh" does at city level 1.
constexpr auto kDailyShares = std::to_array<DailyShare>({
    {"yh", 2, 3, 1, 0},
    {"yh", 3, 5, 2, 1},
    {"yh", 4, 8, 3, 1},
    {"jh", 1, 15, 10, 5},
    {"jh", 2, 20, 10, 10},
    {"jh", 3, 30, 25, 20},
    {"jh", 4, 50, 25, 20},
    {"jb", 1, 100000, 50000, 20000},
    {"jb", 2, 150000, 100000, 50000},
    {"jb", 3, 200000, 100000, 50000},
    {"jb", 4, 200000, 100000, 50000},
    {"lc", 1, 100, 50, 50},
    {"lc", 2, 150, 50, 50},
    {"lc", 3, 200, 100, 50},
    {"lc", 4, 200, 100, 50},
});

struct Tier {
    std::string_view initial, grade;
};

// Keyed by the first character of duanwei; the two highest initials share one grade.
constexpr auto kTiers = std::to_array<Tier>({{"青", "T"}, {"白", "SILVER"}, {"黄", "SSR"}, {"英", "SP"}, {"传", "SP"}});

// An enemy entry is a short comma list, so it is filled by hand instead of through the
// constructor, which expects the '_' record.
std::shared_ptr<Lianmeng> ReadEnemy(std::string_view text) {
    const Fields fields(text, ',');
    auto enemy = std::make_shared<Lianmeng>();
    enemy->id = fields.Text(0);
    enemy->name = fields.Text(1);
    enemy->shiqi = fields.Int(2);
    enemy->shangjin = fields.Int(3);
    return enemy;
}

}  // namespace

Lianmeng::Lianmeng(std::string_view text) {
    LogDebug("{}", text);
    const Fields fields(text, '_');
    id = fields.Text(0);
    name = fields.Text(1);
    lv = fields.Int(2);
    gongxun = fields.Int(3);
    duanwei = fields.Text(4);
    point = fields.Int(5);
    meirishouru = fields.Int(6);
    // Positions 7 and 8 are not read, and gold, power, shiqi and shangjin keep their 0.
    members = ReadNonEmptyRecords<LianmengMember>(fields.View(9), ':');
    request = SplitNonEmpty(fields.View(10), ':');
    for (const std::string& entry : SplitNonEmpty(fields.View(11), ':')) enemys.push_back(ReadEnemy(entry));
    xuanzhannum = fields.Int(12);
    judianlevel = fields.Int(13);
    shengwang = fields.Int(14);
    bosstime = fields.Int(15);
    judiantime = fields.Int(16);
    judianid = fields.Text(17);
    tiaozhanbossnum = fields.Int(18);
    chengchilevel = fields.Int(19);
    mryh = fields.Int(20);
    mrjh = fields.Int(21);
    mrjb = fields.Int(22);
    mrlc = fields.Int(23);
}

std::shared_ptr<LianmengMember> Lianmeng::Getmengzhu() const {
    return FindRecord(members, &LianmengMember::zhiwu, kLeaderOffice);
}

std::string Lianmeng::Getzhiwu(std::string_view lordName) const {
    const auto member = FindRecord(members, &LianmengMember::name, lordName);
    // The check for an empty name keeps a lord without a protagonist from matching a member whose
    // own name is empty.
    return member && !lordName.empty() ? member->zhiwu : "";
}

bool Lianmeng::IsMengzhu(std::string_view lordName) const {
    const auto leader = Getmengzhu();
    return leader && !lordName.empty() && leader->name == lordName;
}

// At city level 3 a deputy asking for "jh" gets 25. An office text other than the two named ones
// takes the member column.
int Lianmeng::Getchengchiziyuannum(std::string_view type, std::string_view lordName) const {
    const std::string office = Getzhiwu(lordName);
    for (const DailyShare& share : kDailyShares) {
        if (share.type != type || share.cityLevel != chengchilevel) continue;
        if (office == kLeaderOffice) return share.leader;
        return office == kDeputyOffice ? share.deputy : share.member;
    }
    return 0;
}

// A duanwei that begins with "黄" gives "SSR".
std::string_view Lianmeng::TierGrade() const {
    const Tier* tier = FindRow(kTiers, &Tier::initial, FirstCharacter(duanwei));
    return tier ? tier->grade : "";
}

}  // namespace kw::core
