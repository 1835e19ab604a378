/*
 * Checks the alliance's rules as plain functions, without a client or a server. Most of the tests
 * walk a table of inputs and expected results, with rows placed at the edges where a result
 * changes. The rows cover the powers of offices, siege times, chest grades, rankings, season
 * countdowns and the places of formation leaders. Several expectations fix details that look
 * arbitrary, so changing a rule means checking its rows one by one.
 */
#include <gtest/gtest.h>

#include "core/records/soul_tables.h"
#include "core/state/effect_catalogue.h"
#include "social/alliance/activities/activity_rules.h"
#include "social/alliance/bagua/bagua_rules.h"
#include "social/alliance/members/member_rules.h"
#include "social/alliance/stronghold/stronghold_rules.h"

namespace kw::social {
namespace {

TEST(AllianceRules, GivesEachOfficeItsPowers) {
    struct Case {
        const char *viewer, *member;
        MemberPowers powers;
    };
    // Powers not named in a row are expected to be false. A deputy may expel a plain member but
    // not promote him, and an unknown office gives no power.
    for (const auto& [viewer, member, powers] : {Case{"盟主", "盟主", {}},
                                                 {"盟主", "副盟主", {.demote = true, .expel = true}},
                                                 {"盟主", "成员", {.promote = true, .expel = true}},
                                                 {"副盟主", "盟主", {}},
                                                 {"副盟主", "副盟主", {}},
                                                 {"副盟主", "成员", {.expel = true}},
                                                 {"成员", "成员", {}},
                                                 {"", "副盟主", {}}}) {
        EXPECT_EQ(MemberPowers::Of(viewer, member), powers) << viewer << " on " << member;
    }
}

// Defence stays within 300 and 600 seconds, assault within 300 and 1200. With 100 and 350 the
// defence is their sum, 450. At the same city time of 2000, raising the boss time from 500 to 1200
// cuts the assault from 1000 to its lower bound.
TEST(AllianceRules, KeepsSiegeTimesWithinTheirBounds) {
    core::Lianmeng own, target;
    for (const auto [boss, city, defence, assault] : {std::array{0, 0, 300, 300},
                                                      {100, 350, 450, 300},
                                                      {500, 2000, 600, 1000},
                                                      {1200, 2000, 600, 300},
                                                      {0, 5000, 600, 1200}}) {
        own.bosstime = boss;
        own.judiantime = target.judiantime = city;
        EXPECT_EQ(DefenceSeconds(own), defence);
        EXPECT_EQ(AssaultSeconds(target, own), assault);
    }
}

TEST(AllianceRules, GradesAChestByItsBestItem) {
    // Taken from the client's own table, so that the name is one of its known effects.
    const std::string lesserEffect(core::jhtexiao1[0]);
    core::EffectCatalogue effects;
    // Rows are parted by &, and each starts with a number: the effect under 1 grades a chest SSR,
    // the one under 3 SP.
    effects.UpdateJHTXInfo("1_" + lesserEffect + "_说明&3_天威_说明");
    const std::pair<std::string, std::string_view> cases[] = {{"勋章x100", "R"},
                                                              {"将印x1", "SR"},
                                                              {"将印x10", "SR"},
                                                              {"将印x2+勋章x100", "SSR"},
                                                              {"王魄x10+玄铁x1", "SSR"},
                                                              {"帝魄x10", "R"},
                                                              {"帝魄*剑x1", "SP"},
                                                              {"将印*剑x2", "R"},
                                                              {"玉*青龙*攻击*帝x1", "SP"},
                                                              {"玉*青龙*攻击*侯x1", "SR"},
                                                              {"勋章x1+百炼校尉x1+将魄x1", "SP"},
                                                              {lesserEffect + "x1", "SSR"},
                                                              {"天威x1", "SP"},
                                                              {"将印", "SR"},
                                                              {"", "R"}};
    for (const auto& [content, grade] : cases) EXPECT_EQ(GetUR(content, effects), grade) << content;
}

// Falling by the third field, with ties as an exchange sort leaves them. From a5 b3 c3 d4, d
// changes places with b, which gives a d c b; a stable sort would give a d b c.
TEST(AllianceRules, RanksWithTheOrderThatTheExchangeLeavesOnTies) {
    std::string names;
    for (const RankedFields& line : RankByField("0,a,5_0,b,3_0,c,3_0,d,4", '_', 2)) names += line[1];
    EXPECT_EQ(names, "adcb");
    // The second row has no third field to rank by, which raises an error rather than counting as
    // zero.
    EXPECT_THROW(RankByField("0,a,5_0,b", '_', 2), MalformedText);
}

TEST(AllianceRules, CountsASeasonDown) {
    EXPECT_EQ(SeasonMinutesText(kExpeditionSeason), "7天0小时0分");
    // 1501 = 1440 + 60 + 1 minutes.
    EXPECT_EQ(SeasonMinutesText(1501), "1天1小时1分");
    EXPECT_EQ(SeasonHoursText(1), "0天0小时");
    for (const auto& [gone, rating] : {std::pair{4320, "SSSS"}, {4321, "SSS"}, {17280, "C"}, {17281, "D"}}) {
        // The rating takes the time left, so the time gone is subtracted from the season. The
        // limits belong to the better grade: 4320 is still SSSS, 4321 is not.
        EXPECT_EQ(BaguaRating::Of(kBaguaSeason - gone).text, rating);
    }
}

TEST(AllianceRules, KnowsWhereTheFormationsLeadersStand) {
    for (const auto& [position, leader] :
         {std::pair{"1,1", true}, {"11,11", true}, {"2,12", true}, {"10,0", true}, {"1,2", false}, {"0,12", false}}) {
        // Only the position varies; the other fields merely complete the row.
        EXPECT_EQ(BaguaNode(std::string(position) + ",9,0,单挑,,close").IsShoulingZuobiao(), leader) << position;
    }
}

}  // namespace
}  // namespace kw::social
