/*
 * Checks where the rankings place the player and how often boards may be queried. The first test
 * feeds record text straight to Standings; the second taps through the boards in a client and
 * meets the query limit on the way.
 */
#include <gmock/gmock.h>

#include "base/lookup.h"
#include "city/rankings/boards.h"
#include "support/client.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Rankings, PlaceThePlayerByTheTieRuleOfTheBoard) {
    // Place 0 marks the player's own record, and the first one counts. With 8 points against 10,
    // 8, 8 and 5 the player takes the 5's place, 4; without that last row the place is 3, and
    // below all rows it is 999.
    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"getpaihang", "0,我,0,5,1", 999},
        {"getpaihang", "0,我,0,5,1|1,甲,0,10,1|2,乙,0,8,1", 999},
        {"getpaihang", "0,我,0,8,1|1,甲,0,10,1|2,乙,0,8,1|3,丙,0,8,1", 3},
        {"getpaihang", "0,我,0,8,1|1,甲,0,10,1|2,乙,0,8,1|3,丙,0,8,1|4,丁,0,5,1", 4},
        {"getpaihang", "0,我,0,8,1|0,我,0,99,1|1,甲,0,7,1", 1},
        {"getpaihang3", "0,我,0,8,1,20|1,甲,0,8,1,20|2,乙,0,8,1,21", 2},
        {"getnvwarank", "0,我,0,8,1,0,20|1,甲,0,8,1,5,19|2,乙,0,8,1,0,21", 2},
    };
    for (const auto& [word, info, rank] : cases) {
        const auto boards = city::Boards();
        EXPECT_EQ(city::Standings(info, *FindRow(boards, &city::Board::word, word)).own->rank, rank) << info;
    }
}

TEST(Rankings, OpenEveryBoardWithinTheAllowance) {
    constexpr const char* kTabs[] = {"OnclickZhanlibang", "Onclickjindubang", "Onclickxielibang",
                                     "OnClicklianmengbang"};
    auto client = Enter();
    client.Tap("Paihang");
    EXPECT_EQ(client.Text("myrankl"), "4");
    EXPECT_EQ(client.Count("Paihangbangpref"), 10);

    int refusals = 0;
    for (const city::Board& board : city::Boards()) {
        // The group's number indexes kTabs, so the array must keep the order of the groups.
        client.Tap(kTabs[static_cast<int>(board.group)]);
        // Reading the sent commands also empties the list, so the check below sees just this
        // board's query.
        client.Sent();
        client.Tap(board.button);
        if (client.Shows("排行榜查询过于频繁")) {
            EXPECT_THAT(client.Sent(), IsEmpty());
            ++refusals;
            client.Wait(60);
            client.Tap(board.button);
        }
        EXPECT_THAT(client.Sent(), ElementsAre(std::string(board.word) + ","));
        EXPECT_EQ(client.Text("phtype"), board.title);
    }
    EXPECT_EQ(refusals, 1);
    EXPECT_THAT(client.Texts("tip2"), ElementsAre("普通-12", "普通-8", "普通-3", "简单-46"));
    EXPECT_EQ(client.Text("mypowerl"), "2003");
}

}  // namespace
}  // namespace kw::test
