/*
 * Checks three group records parsed from delimited text: an alliance with its members and enemies,
 * a two-sided draft room, and a team with two item layouts. Builder functions fill a fixed
 * template and vary the part under test, so a case reads as a change of members, step or item
 * count, and the queries show which position was read.
 */
#include <gmock/gmock.h>

#include "core/records/lianmeng.h"
#include "core/records/pvpteam.h"
#include "core/records/server_clock.h"
#include "core/records/team.h"
#include "platform/clock.h"

namespace kw::core {
namespace {

using testing::ElementsAre;

Lianmeng Alliance(std::string_view members, std::string_view tier = "黄金") {
    return Lianmeng(
        fmt::format("7_桃园_3_900_{}_55_10_x_y_{}_:20.丁.u4:_9,敌,80,500_1_2_3_4_5_j_6_3_11_12_13_14", tier, members));
}

TEST(AllianceRecord, KnowsThePlayersOfficeAndShareByHisName) {
    // Members are split at colons and the empty entry between the two colons is skipped, leaving
    // three. 乙 leaves number fields blank and carries a ninth field, the status.
    const Lianmeng alliance =
        Alliance("50,甲,盟主,1,2,3,刘备.关羽,u1::40,乙,副盟主,,,,,u2,normal:30,丙,成员,0,0,0,,u3");
    ASSERT_EQ(alliance.members.size(), 3);
    EXPECT_EQ(alliance.Getmengzhu()->LineUp(1), "关羽");
    EXPECT_EQ(alliance.members[1]->status, "normal");
    EXPECT_THAT(alliance.request, ElementsAre("20.丁.u4"));
    EXPECT_EQ(alliance.enemys.at(0)->shangjin, 500);
    EXPECT_EQ(alliance.mrlc, 14);
    EXPECT_EQ(alliance.TierGrade(), "SSR");
    // The share follows the office: 5 for the chief, 2 for his deputy, 1 for a member. Since 5
    // belongs to the chief alone, it doubles as the expected answer of IsMengzhu.
    for (const auto& [name, share] : {std::pair{"甲", 5}, {"乙", 2}, {"丙", 1}}) {
        EXPECT_EQ(alliance.Getchengchiziyuannum("yh", name), share);
        EXPECT_EQ(alliance.IsMengzhu(name), share == 5);
    }
    EXPECT_EQ(alliance.Getchengchiziyuannum("other", "甲"), 0);
}

TEST(AllianceRecord, WhatIsAbsentReadsAsBlank) {
    const Lianmeng alliance = Alliance("30,丙,成员,0,0,0,,u3", "");
    EXPECT_EQ(alliance.Getmengzhu(), nullptr);
    EXPECT_FALSE(alliance.IsMengzhu("丙"));
    EXPECT_EQ(alliance.Getzhiwu(""), "");
    EXPECT_EQ(alliance.TierGrade(), "");
    EXPECT_EQ(alliance.members[0]->LineUp(1), "");
}

std::string RoomText(int step) {
    return fmt::format("a_b_0_1_甲_乙_30_40_{}_pick_25_____关羽+骑+1_____张飞+枪+2____", step);
}

TEST(ArenaRoom, FollowsTheDraftOrder) {
    struct Case {
        int step, nextOfFirst, nextOfSecond;
        bool firstFixed, secondFixed;
    };
    // Step 0 leaves 关羽 (id 1) open and step 1 leaves 张飞 (id 2) open. At steps 6 and -1 neither
    // side has a next position and both generals are fixed.
    for (const Case& row : {Case{0, -1, -1, false, true}, Case{1, -1, 1, true, false}, Case{2, 1, -1, true, true},
                            Case{5, -1, 4, true, true}, Case{6, -1, -1, true, true}, Case{-1, -1, -1, true, true}}) {
        SCOPED_TRACE(row.step);
        const Pvpteam room(RoomText(row.step));
        EXPECT_EQ(room.GetNextPos("a"), row.nextOfFirst);
        EXPECT_EQ(room.GetNextPos("b"), row.nextOfSecond);
        EXPECT_EQ(room.IsXuandingWujiang("1"), row.firstFixed);
        EXPECT_EQ(room.IsXuandingWujiang("2"), row.secondFixed);
        EXPECT_FALSE(room.IsXuandingWujiang(""));
    }
}

TEST(ArenaRoom, SeatsASpectatorOnTheSecondSideAndRefusesAShortText) {
    std::string text = RoomText(1);
    const Pvpteam room(text);
    EXPECT_TRUE(room.isguanzhan("c"));
    EXPECT_FALSE(room.isguanzhan("b"));
    EXPECT_EQ(room.GetTeamCode("c"), 2);
    EXPECT_EQ(room.GetCurrentPos("2"), 0);
    EXPECT_FALSE(room.IsXuanzhongWujiang("3"));
    // The trailing underscores stand for empty fields that count: dropping one leaves 24 of 25.
    text.pop_back();
    EXPECT_THROW(Pvpteam{text}, MalformedText);
}

/// A team whose items from 14 on each hold their own position.
Team NumberedTeam(std::string_view members, int items, bool isxieli) {
    // The template fills items 0 to 13, provided that members holds exactly two bars for its three
    // seats.
    std::string text = fmt::format("a|jx2,3|wait|open|1000|{}|1|0|0|甲|乙|丙", members);
    for (int item = 14; item < items; ++item) text += fmt::format("|{}", item);
    const platform::ManualClock device;
    return {text, isxieli, ServerClock(device)};
}

TEST(DungeonTeam, ReadsEachLayout) {
    const Team normal = NumberedTeam("a||c", 32, false);
    EXPECT_THAT(normal.wjids, ElementsAre("24", "25", "26", "27", "28"));
    EXPECT_THAT(normal.teammatelv, ElementsAre(29, 30, 31));
    EXPECT_EQ(normal.GetwjPos("c"), 2);
    EXPECT_EQ(normal.GetwjPos(""), -1);

    const Team pair = NumberedTeam("a||c", 80, true);
    EXPECT_THAT(pair.teammatelv, ElementsAre(14, 15, 16));
    EXPECT_EQ(pair.wjids.front(), "45");
    EXPECT_EQ(pair.cwjuid.front(), "65");
    EXPECT_EQ(pair.swjids, "79");

    // In the paired layout swjids is the last item: 79 of 80 with two members, 82 of 83 with
    // three. One member with 80 items does not fit and is refused.
    EXPECT_EQ(NumberedTeam("a|b|c", 83, true).swjids, "82");
    EXPECT_EQ(NumberedTeam("||", 17, true).swjids, "");
    EXPECT_THROW(NumberedTeam("a||", 80, true), MalformedText);
}

TEST(DungeonTeam, NamesItsDungeon) {
    Team team;
    // Floor 12 gets its words, floor 13 leaves the bare dungeon name, and jx1 without a floor
    // gives an empty one.
    for (const auto& [code, name] : {std::pair{"jx2,3", "白虎祠第三层"},
                                     {"jh4,12", "盘古庙第十二层"},
                                     {"xl0", "协力战"},
                                     {"jx1", ""},
                                     {"jx1,13", "青龙祠"}}) {
        team.zhandoutypeinfo = code;
        EXPECT_EQ(team.GetMapname(), name);
    }
}

}  // namespace
}  // namespace kw::core
