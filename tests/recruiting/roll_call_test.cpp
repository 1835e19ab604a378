/*
 * Plays the roll-call wheel from spin to stop through a test client. Spin queues a wheel answer
 * and opens it, a tap on the wheel or an empty bar sends the stop, and the answer to that stop
 * decides whether fragments are listed or the wheel closes.
 */
#include <gmock/gmock.h>

#include "generals/roll_call/wheel_views.h"
#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;

/// Starts a wheel of that many slots, which all bear the bonus.
void Spin(Client& client, const std::string& bonus, int slots = 12) {
    std::string text = "赵云,SSR," + bonus;
    while (--slots > 0) text += "_赵云,SSR," + bonus;
    client.Server().Once("dianjiang", Reply().Pstr(text));
    client.Tap("Dianjiang");
}

std::vector<int> StoppedSlots(Client& client) {
    std::vector<int> stopped;
    // Slots are gathered in wheel order, not in the order of the stops. The cast relies on the
    // control named wheel being a WheelFace.
    for (int slot = 0; const auto* view : static_cast<generals::WheelFace&>(client.Find("wheel")).dianjianglist) {
        if (view->isSelect) stopped.push_back(slot);
        ++slot;
    }
    return stopped;
}

TEST(RollCall, BonusesChainUntilTheLightMeetsASlotAgain) {
    // Fourteen slots are sent but the light wraps at twelve: B4 goes 0, 4, 8 and back to 0, and A0
    // meets its own slot at once. The pair type is spelt out because a vector cannot be deduced
    // from a bare braced list.
    for (const auto& [bonus, stops] :
         {std::pair<const char*, std::vector<int>>{"B4", {0, 4, 8}}, {"A6", {0, 6}}, {"A0", {0}}, {"UP", {0}}}) {
        auto client = Enter();
        Spin(client, bonus, 14);
        client.Server().Once("dianjiangsure", Reply().Pstr("赵云,SSR,UP_校尉,N,UP_吕布,SP"));
        client.Tap("wheel");
        client.WaitUntilShown("text:你获得了下列碎片", 6);
        EXPECT_EQ(StoppedSlots(client), stops) << bonus;
        EXPECT_THAT(client.Texts("num"), ElementsAre("碎片x3", "碎片x12", "碎片x1"));
        EXPECT_THAT(client.Sent(), ElementsAre("dianjiang,", "dianjiangsure,0"));
        client.Tap("wheel");
        EXPECT_TRUE(client.IsShown("Dianjiang"));
    }
}

TEST(RollCall, StopsByItselfWhenTheBarIsEmpty) {
    auto client = Enter();
    client.Tap("Dianjiang");
    client.Wait(9.7);
    EXPECT_THAT(client.Sent(), ElementsAre("dianjiang,"));
    client.Wait(0.4);
    // Sent empties the record, so this sees just what followed the check above. The slot number is
    // left open because it depends on where the light stood when the bar ran out.
    EXPECT_THAT(client.Sent(), ElementsAre(testing::StartsWith("dianjiangsure,")));
}

TEST(RollCall, ARefusedOrFailedStopEndsTheWheel) {
    auto client = Enter();
    client.ExpectErrors();
    // A refusal and an answer that is no list of fragments must end the same way.
    for (const Reply& answer : {Reply().Status(110), Reply().Pstr("残缺")}) {
        Spin(client, "");
        client.Server().Once("dianjiangsure", answer);
        client.Tap("wheel");
        EXPECT_FALSE(client.IsShown("dianjiangInter"));
        EXPECT_TRUE(client.IsShown("Dianjiang"));
    }
}

TEST(RollCall, NeverListsAnEarlierSpinsFragments) {
    auto client = Enter();
    Spin(client, "");
    client.Tap("wheel");
    client.WaitUntilShown("DianjiangSuipianPref");
    client.Tap("wheel");
    Spin(client, "");
    // Without an answer the second spin has no fragments of its own, so leftovers of the first
    // would show up in the count.
    client.Server().Once("dianjiangsure", Reply::Silence());
    client.Tap("wheel");
    client.Wait(2);
    EXPECT_TRUE(client.IsShown("dianjiangInter"));
    EXPECT_EQ(client.Count("DianjiangSuipianPref"), 0);
    // A stop that is never answered ends the wheel once the channel gives up on it.
    client.Wait(90);
    EXPECT_FALSE(client.IsShown("dianjiangInter"));
    EXPECT_TRUE(client.IsShown("Dianjiang"));
}

}  // namespace
}  // namespace kw::test
