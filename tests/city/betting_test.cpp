/*
 * Follows the betting page from the level check through a placed bet to the replay of a finished
 * fight. OpenBetting takes the player's route from the hub. Where a test needs unusual fight data,
 * it installs a hook that rewrites the server's getjingcaiinfo replies before the page is opened.
 */
#include <gmock/gmock.h>

#include "core/shell/navigator.h"
#include "core/state/kw_manager.h"
#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

void OpenBetting(Client& client) {
    client.Tap("chuzhengbtn");
    client.Tap("OpenXianshihuodong");
    client.Tap("Jingcai");
}

TEST(Betting, NeedsLevelThirty) {
    auto client = Enter(Player().Level(29));
    OpenBetting(client);
    EXPECT_TRUE(client.Shows("需要30级才能进入"));
    // The log was not emptied after the taps, so this also shows that the refusal happens without
    // asking the server for the fight.
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(Betting, PlacesABetOnTheChosenTeam) {
    auto client = Enter();
    OpenBetting(client);
    EXPECT_EQ(client.Text("shengdian"), "7/8");
    EXPECT_EQ(client.Text("goldteam1"), "4860000");
    EXPECT_EQ(client.Text("goldteam2"), "3720000");
    client.Sent();
    // Pressed before anything is chosen, to show that the page asks for a team first.
    client.Tap("YazhuSure");
    EXPECT_TRUE(client.Shows("请选择要预测的队伍"));

    // The reward text and the "2,3" in the command belong to two presses of each selector; another
    // number of presses would change the expected values.
    for (const char* button : {"ChangeChoosevic", "ChangeChoosevic", "ChangeChoosedw", "ChangeChoosedw"})
        client.Tap(button);
    EXPECT_EQ(client.Text("yazhuqianjiangli"), "金币x160000 胜点x2");
    client.Tap("YazhuSure");
    EXPECT_THAT(client.Sent(), ElementsAre("jingcaisure,2,3"));
    EXPECT_EQ(client.Text("yazhuhouchoosevic"), "红");
    EXPECT_EQ(client.Text("yazhuhouresult"), "未开战");
}

TEST(Betting, ReplaysAFinishedFightWithItsTeamsWhateverTheStatus) {
    for (const int status : {0, 1}) {
        auto client = Enter();
        // The hook is used where Once would serve a single reply. It captures the status by value
        // and replaces the third text, which is what makes the page treat the fight as over.
        client.Server().SetHook([status](const sandbox::Command& command, Reply& reply) {
            if (command.Word() == "getjingcaiinfo") reply.Status(status).Pstr(3, "#round#0###");
        });
        OpenBetting(client);
        EXPECT_EQ(client.Text("yazhuhouresult"), "已结束");
        client.Tap("huifangbtn");
        EXPECT_TRUE(client.IsShown("zhandou"));
        // The replay's text must start with its fixed header and contain a general from the
        // line-ups, proving that the teams were put into it.
        EXPECT_THAT(client.Game().state.zhandoustr, testing::ContainsRegex("^0_pvpzd_gongdazhudi_0_.*关羽"));
    }
}

TEST(Betting, LeavesMissingUnitsBlank) {
    auto client = Enter();
    client.Server().SetHook([](const sandbox::Command& command, Reply& reply) {
        // Cuts the line-up text before its first underscore, which leaves one unit. A text without
        // an underscore would stay whole, as find would then return npos.
        if (command.Word() == "getjingcaiinfo") reply.Pstr(reply.Get("pstr").substr(0, reply.Get("pstr").find('_')));
    });
    OpenBetting(client);
    EXPECT_EQ(client.Count("wjname"), 1);
    client.Tap("OnClickQingbao2");
    // Opening the second team's details with no units must give an empty list and not fail.
    EXPECT_EQ(client.Count("JingcaiInfopref"), 0);
}

}  // namespace
}  // namespace kw::test
